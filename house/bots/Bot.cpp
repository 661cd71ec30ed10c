/*
 * Chooses one player's next move from the current game state and carries moves out as game
 * commands. moveDue names the kind of move the game waits for; hasMove stops there, while decide
 * goes on to the costly meld search where the move needs one. A turn takes two decisions, one
 * before the pick and one after it. No state is kept here between calls.
 */
#include "house/bots/Bot.h"

#include "house/rules/MeldFinder.h"

#include <algorithm>
#include <cstdlib>

namespace house {

namespace {

// One possible discard and the hand it leaves. The defaults are a worst case, so any real
// candidate with less than 1048576 deadwood replaces them.
struct Choice {
    int cardId = 0;
    int deadwood = 1 << 20;
    bool valid = false;
    int cardPoints = 0;
    // A valid hand beats an invalid one, then less deadwood wins, then the dearer thrown card. A
    // full tie gives false, so the candidate tried first stays.
    bool better(const Choice& o) const
    {
        if (valid != o.valid)
            return valid;
        if (deadwood != o.deadwood)
            return deadwood < o.deadwood;
        return cardPoints > o.cardPoints;
    }
};

CardList handOf(const PlayerView& view)
{
    CardList cards;
    for (const HandCard& hc : view.hand)
        cards.append(hc.card);
    return cards;
}

QList<QList<int>> idsOf(const QList<CardList>& groups)
{
    QList<QList<int>> ids;
    for (const CardList& g : groups) {
        QList<int> group;
        for (const Card& c : g)
            group.append(c.id);
        ids.append(group);
    }
    return ids;
}

// The card to throw from 14: the highest deadwood card of the best grouping (never
// `keepId`); when every card is melded, a card a long meld can spare. Checked once on
// the 13 left, so the choice says whether the hand can be shown.
Choice bestDiscard(const CardList& cards, int wild, int cap, int keepId)
{
    // Groups all the cards, the extra one included. The steps below look further only while tries
    // is empty, so their order is the order of preference.
    const Arrangement whole = MeldFinder::best(cards, wild, cap);
    CardList tries;
    for (const Card& c : whole.deadwood)
        if (!c.isJoker(wild) && c.id != keepId)
            tries.append(c);
    // With more than one deadwood card no single discard can finish the hand.
    if (tries.size() > 1)
        tries.resize(1);
    // A run of 4-5-6-7 can lose the 4 or the 7 and still have three cards; a meld of three has
    // none to spare.
    if (tries.isEmpty())
        for (const CardList& meld : whole.melds)
            if (meld.size() >= 4)
                for (const Card& c : {meld.first(), meld.last()})
                    if (c.id != keepId)
                        tries.append(c);
    if (tries.isEmpty())
        for (const Card& c : whole.deadwood)
            if (c.id != keepId)
                tries.append(c);
    if (tries.isEmpty())
        for (const Card& c : cards)
            if (c.id != keepId && !c.isJoker(wild))
                tries.append(c);
    // Last resort, when the hand holds only jokers and the kept card: keepId no longer protects
    // its card, because one card has to go.
    if (tries.isEmpty())
        tries = cards;
    Choice best;
    for (const Card& c : tries) {
        CardList rest = cards;
        rest.removeIf([&](const Card& x) { return x.id == c.id; });
        const HandCheck check = MeldFinder::best(rest, wild, cap).check;
        const Choice choice{c.id, check.deadwood, check.valid, c.points(wild)};
        if (choice.better(best))
            best = choice;
        // Each try costs another meld search, so the first valid hand ends the loop, even if a
        // later card is worth more points.
        if (best.valid)
            break;
    }
    return best;
}

// Whether `card` could join a meld with some card of the hand at all.
bool hasNeighbour(const CardList& hand, const Card& card, int wild)
{
    if (card.isJoker(wild))
        return true;
    // Distance between ranks with the ace counted both low and high: ace to 3 gives min(2, 11) =
    // 2, king to ace gives min(12, 1) = 1.
    auto gap = [](int a, int b) {
        const int d = std::abs(a - b);
        const int high = std::abs((a == 1 ? 14 : a) - (b == 1 ? 14 : b));
        return std::min(d, high);
    };
    for (const Card& c : hand) {
        if (c.isPrintedJoker())
            continue;
        if (c.suit == card.suit && c.rank != card.rank && gap(c.rank, card.rank) <= 2)
            return true;
        if (c.rank == card.rank && c.suit != card.suit)
            return true;
    }
    return false;
}

std::optional<BotAction> turnAction(const RummyGame& game, int player, const PlayerView& me)
{
    const int wild = game.wildRank();
    const int cap = game.config().fullCount;
    const CardList hand = handOf(me);
    if (game.hasPicked()) {
        const CardAction& picked = game.picked();
        // A card just taken from the open pile should not go straight back, so its id is kept out
        // of the choice; -1 means no such card.
        const int keep = picked.player == player && !picked.closeDeck && picked.card ? picked.card->id : -1;
        const Choice choice = bestDiscard(hand, wild, cap, keep);
        return BotAction{choice.valid ? BotAction::Declare : BotAction::Discard, choice.cardId, {}, false};
    }
    const Arrangement now = MeldFinder::best(hand, wild, cap);
    // A hopeless first hand (no meld, no joker) is dropped for the small penalty.
    const bool noJoker = std::none_of(hand.begin(), hand.end(), [&](const Card& c) { return c.isJoker(wild); });
    if (me.turnCounter == 0 && now.melds.isEmpty() && noJoker)
        return BotAction{BotAction::Drop, 0, {}, false};
    if (!game.openDeck().isEmpty()) {
        const Card top = game.openDeck().last();
        if (top.isJoker(wild)) {
            if (game.firstTurn())
                return BotAction{BotAction::PickOpen, 0, {}, false};
        } else if (hasNeighbour(hand, top, wild)) {
            // Tries the pick on a copy, with the open card as keepId so that the gain comes from
            // holding it. Going from 30 deadwood to 24 takes the card; staying at 30 draws from
            // the closed pile.
            CardList with = hand;
            with.append(top);
            const Choice after = bestDiscard(with, wild, cap, top.id);
            if (after.valid || after.deadwood < now.check.deadwood)
                return BotAction{BotAction::PickOpen, 0, {}, false};
        }
    }
    return BotAction{BotAction::PickClosed, 0, {}, false};
}

}  // namespace

namespace {

enum class Move { None, AnswerSplit, AnswerRejoin, Melds, Turn };

// Which move the game waits for from `player`: plain checks of its state, so that asking
// costs nothing beside working out the move itself.
Move moveDue(const RummyGame& game, int player)
{
    if (player < 0 || player >= game.playerCount() || game.finished())
        return Move::None;
    const PlayerView& me = game.player(player);
    // Offers come before play. A player who has already accepted the split falls through to the
    // checks below.
    if (const auto offer = game.splitOffer())
        for (const SplitShare& s : offer->shares)
            if (s.player == player && !s.accepted)
                return Move::AnswerSplit;
    if (game.rejoinOffers().contains(player))
        return Move::AnswerRejoin;
    const QString state = game.gameEnum();
    const bool melding = !me.meldCardReceived && !me.hand.isEmpty() && me.playerEnum == PlayerState::None;
    // This player has put down the finish card with a declaration. The shower sends melds while
    // the state is still PlayerTurn, the others once it is Declare, and the shower gets no further
    // turn.
    const bool shower = game.finishCard() && game.discarded().player == player && game.discarded().declare;
    if (melding && ((state == GameState::PlayerTurn && shower) || state == GameState::Declare))
        return Move::Melds;
    if (state == GameState::PlayerTurn && game.turnPlayer() == player && !shower)
        return Move::Turn;
    return Move::None;
}

}  // namespace

bool Bot::hasMove(const RummyGame& game, int player)
{
    return moveDue(game, player) != Move::None;
}

std::optional<BotAction> Bot::decide(const RummyGame& game, int player)
{
    switch (moveDue(game, player)) {
    case Move::None:
        return std::nullopt;
    case Move::AnswerSplit: {
        const auto offer = game.splitOffer(); // a copy: keep it for the loop
        // Accepts only with the highest score in the offer: of 40, 75 and 60 just the 75 agrees.
        // Players tied for the highest all agree.
        int highest = 0, mine = 0;
        for (const SplitShare& s : offer->shares) {
            highest = std::max(highest, s.score);
            if (s.player == player)
                mine = s.score;
        }
        return BotAction{BotAction::AnswerSplit, 0, {}, mine == highest};
    }
    case Move::AnswerRejoin:
        return BotAction{BotAction::AnswerRejoin, 0, {}, true};
    case Move::Melds: {
        const Arrangement a = MeldFinder::best(handOf(game.player(player)), game.wildRank(), game.config().fullCount);
        return BotAction{BotAction::SubmitMelds, 0, idsOf(a.groups()), false};
    }
    case Move::Turn:
        return turnAction(game, player, game.player(player));
    }
    return std::nullopt;
}

// Turns each kind into one game command, reading only the fields that kind uses. The game's own
// verdict goes back to the caller unchanged.
ActionResult Bot::apply(RummyGame& game, int player, const BotAction& action)
{
    switch (action.kind) {
    case BotAction::PickClosed: return game.pick(player, true);
    case BotAction::PickOpen: return game.pick(player, false);
    case BotAction::Discard: return game.discard(player, action.cardId);
    case BotAction::Declare: return game.declare(player, action.cardId);
    case BotAction::SubmitMelds: return game.submitMelds(player, action.groups);
    case BotAction::Drop: return game.drop(player);
    case BotAction::AnswerSplit: return game.answerSplit(player, action.accept);
    case BotAction::AnswerRejoin: return game.answerRejoin(player, action.accept);
    }
    return ActionResult::refused(QStringLiteral("Unknown bot action"));
}

}  // namespace house
