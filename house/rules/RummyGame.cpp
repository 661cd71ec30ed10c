/*
 * Runs one rummy game as a state machine with two inputs: advance(), which lets time pass and
 * fires the running phase's timer, and the players' calls, which first test whether the move is
 * allowed. All state sits in Impl, whose steps usually enter a phase with a new timer and then
 * emit an event to the listener. A deal goes from deal() through turns to a show or a last player
 * standing, and dealOver() scores it. resultOver() then starts the next deal or ends the game.
 * Money is booked in the ledger as it moves.
 */
#include "house/rules/RummyGame.h"

#include "house/rules/Deck.h"
#include "house/rules/GameJson.h"
#include "house/rules/Ledger.h"
#include "house/rules/MeldFinder.h"
#include "house/rules/PoolOffers.h"
#include "house/rules/Rng.h"

#include <algorithm>

namespace house {

namespace {
// Finer than the gameEnum string shown outside: ShowMelding runs under PLAYER_TURN, just as Turn
// does. Saved games hold the value as a plain integer checked against Idle and End, so changing
// the order or adding a phase in the middle alters what existing saves mean.
enum class Phase { Idle, Toss, ReArrange, Dealing, Turn, ShowMelding, Declare, Result, End };
constexpr qint64 kSecond = 1000;
}  // namespace

// Holds the whole game by value, so restoreState() can build a second one beside it and move it
// into place once complete. Methods taking a seat index expect a valid one; the public moves test
// index and phase beforehand.
class RummyGame::Impl {
public:
    // Two memberships are kept apart: inDeal concerns the deal being played and ends with a drop,
    // while view.eliminated and view.leave decide who is dealt next time.
    struct Seat {
        PlayerView view;
        bool inDeal = false;          // dealt this deal and still playing it
        bool pickedThisDeal = false;  // a later drop is a middle drop
        int timeouts = 0;             // consecutive missed turns
        int autoTurns = 0;            // consecutive auto-played turns while disconnected
    };

    Impl(GameConfig c, const QStringList& ids, quint64 seed) : config(std::move(c)), rng(seed), money(int(ids.size()))
    {
        for (const QString& id : ids) {
            Seat seat;
            seat.view.id = id;
            seats.append(seat);
        }
    }

    GameConfig config;
    Rng rng;
    Listener listener;
    QList<Seat> seats;
    Phase phase = Phase::Idle;
    QString gameEnum = GameState::None;
    QString lastEvent;
    // Milliseconds since the current timer was set. Split and rejoin offers use it as their clock
    // too.
    qint64 elapsed = 0;
    qint64 limit = -1;  // timer length of the current state; -1: no timer
    int round = 0;
    // Seat whose turn it is, -1 for none. It stays on a player who has shown while their melds are
    // awaited.
    int turn = -1;
    // Seat that gets the first card and the first turn of a deal: the toss winner at first, then
    // the next remaining seat for each new deal.
    int starter = -1;
    // Seat that showed; set by declare(), cleared by a wrong show or the next deal.
    int declarer = -1;
    bool turnPicked = false;
    bool pickedFromOpen = false;
    // True until the first turn of a deal has ended. Only then may a joker be taken from the open
    // deck.
    bool firstTurn = false;
    std::optional<Card> cut;
    int wild = 0;
    CardList closed;  // top is last
    CardList open;    // top is last
    CardAction picked;
    CardAction discarded;
    // The card a show was finished with. It is in no hand and no pile unless a wrong show puts it
    // on the open deck.
    std::optional<Card> finish;
    std::optional<SplitOffer> split;
    QList<int> rejoins;
    // A fixed deck for the next deal, used once.
    std::optional<CardList> nextDeck;
    int rejoinTime = 0;
    // One row per deal, one cell per seat. Cells are empty while the deal runs and stay empty for
    // a seat that was not dealt.
    QList<QList<std::optional<int>>> dealScores;
    Ledger money;
    // Entry and rejoin fees so far, before the rake. Stays 0 in the Points variant, where losers
    // pay the winner directly.
    qint64 pool = 0;

    // ---- events and timers

    void emitEvent(const QString& name, int player = -1, const QString& message = {})
    {
        // Offers are addressed to single players and are no table events, so they do not replace
        // the last table event.
        if (name != GameEventName::SplitOffer && name != GameEventName::RejoinOffer)
            lastEvent = name;
        // The listener runs inside this call and sees the state as changed so far, so anything it
        // should show has to be set before emitting.
        if (listener)
            listener(GameEvent{name, message, player});
    }

    void setTimer(qint64 seconds)
    {
        // Extra turn time restarts the clock here without entering a new phase.
        elapsed = 0;
        limit = seconds * kSecond;
    }

    void enter(Phase p, const QString& state, qint64 seconds)
    {
        phase = p;
        gameEnum = state;
        setTimer(seconds);
    }

    void advance(qint64 ms)
    {
        // Time left over after a timer fires is carried into the next one. With limit 5000,
        // elapsed 4000 and ms 3000, 1000 ms finish this timer and the other 2000 count towards the
        // phase that fire() entered. One long call can thus run through several phases.
        while (ms > 0 && limit >= 0) {
            const qint64 step = std::min(ms, limit - elapsed);
            elapsed += step;
            ms -= step;
            // Each handler sets a new timer or clears the limit; without that this loop would fire
            // again and never end.
            if (elapsed >= limit)
                fire();
        }
        // With no timer running, the remaining time still counts as time spent in the state.
        if (limit < 0)
            elapsed += ms;
    }

    void fire()
    {
        switch (phase) {
        case Phase::Toss: reArrange(); break;
        case Phase::ReArrange: deal(); break;
        case Phase::Dealing: dealt(); break;
        case Phase::Turn: turnTimedOut(); break;
        // Time to arrange the shown hand is up, so it is judged as it is grouped now.
        case Phase::ShowMelding: submit(declarer, groupsOf(declarer)); break;
        case Phase::Declare: declareTimedOut(); break;
        case Phase::Result: resultOver(); break;
        case Phase::Idle:
        case Phase::End: limit = -1; break;
        }
    }

    // ---- seats

    QList<int> inDeal() const
    {
        // The result is a separate list of indexes, so callers can loop over it while submit() or
        // dealOver() changes the flags.
        QList<int> out;
        for (int i = 0; i < seats.size(); ++i)
            if (seats[i].inDeal)
                out.append(i);
        return out;
    }

    // Still in the game: dealt in the next deal (not eliminated, not gone).
    QList<int> remaining() const
    {
        QList<int> out;
        for (int i = 0; i < seats.size(); ++i)
            if (!seats[i].view.eliminated && !seats[i].view.leave)
                out.append(i);
        return out;
    }

    int nextInDeal(int from) const
    {
        // Tries the seat after `from` first and `from` itself last, so it also works when that
        // seat has just dropped. With 4 seats and from = 3 the order is 0, 1, 2, 3. The result is
        // -1 when nobody is in the deal.
        for (int k = 1; k <= seats.size(); ++k) {
            const int i = (from + k) % int(seats.size());
            if (seats[i].inDeal)
                return i;
        }
        return -1;
    }

    int nextRemaining(int from) const
    {
        // The same walk over players still in the game. It is needed between deals, when
        // dealOver() has cleared every inDeal flag.
        for (int k = 1; k <= seats.size(); ++k) {
            const int i = (from + k) % int(seats.size());
            if (!seats[i].view.eliminated && !seats[i].view.leave)
                return i;
        }
        return -1;
    }

    CardList handCards(int p) const
    {
        CardList cards;
        for (const HandCard& hc : seats[p].view.hand)
            cards.append(hc.card);
        return cards;
    }

    QList<CardList> groupsOf(int p) const
    {
        QList<CardList> groups;
        for (const HandCard& hc : seats[p].view.hand) {
            // The list grows until the group id is a valid index. Ids 0 and 2 create three groups,
            // and the empty one in the middle is removed below.
            while (groups.size() <= hc.groupId)
                groups.append(CardList());
            groups[hc.groupId].append(hc.card);
        }
        groups.removeIf([](const CardList& g) { return g.isEmpty(); });
        return groups;
    }

    void setGroups(int p, const QList<CardList>& groups)
    {
        QList<HandCard> hand;
        // Group ids are renumbered from 0 by position. The hand is replaced as a whole, so
        // `groups` must contain every card the player holds.
        for (int g = 0; g < groups.size(); ++g)
            for (const Card& c : groups[g])
                hand.append(HandCard{c, g});
        seats[p].view.hand = hand;
    }

    void autoGroup(int p)
    {
        // The melds come first and the deadwood, if any, forms the last group.
        setGroups(p, MeldFinder::best(handCards(p), wild, config.fullCount).groups());
    }

    int lastGroupId(int p) const
    {
        int last = 0;
        for (const HandCard& hc : seats[p].view.hand)
            last = std::max(last, hc.groupId);
        return last;
    }

    // Card ids per group -> groups of the player's cards; cards not named form one more
    // group. Empty when an id is unknown or repeated.
    std::optional<QList<CardList>> resolve(int p, const QList<QList<int>>& ids) const
    {
        // Each card named is taken out of `rest`, so a second mention of the same id is not found
        // and fails. With cards 1, 2, 3 and ids {{1, 2}} the result is {1, 2} and {3}.
        CardList rest = handCards(p);
        QList<CardList> groups;
        for (const QList<int>& group : ids) {
            CardList cards;
            for (int id : group) {
                const auto it = std::find_if(rest.begin(), rest.end(), [&](const Card& c) { return c.id == id; });
                if (it == rest.end())
                    return std::nullopt;
                cards.append(*it);
                rest.erase(it);
            }
            if (!cards.isEmpty())
                groups.append(cards);
        }
        if (!rest.isEmpty())
            groups.append(rest);
        return groups;
    }

    // ---- toss and deal

    void start()
    {
        CardList toss = Deck::tossDeck();
        rng.shuffle(toss);
        int best = 0;
        // Ace counts as 14, so it scores 14 * 4 = 56 against 52 for a king, before the suit's
        // part. The suit only separates equal ranks, where the one with the lower enum value wins.
        auto strength = [](const Card& c) { return (c.rank == 1 ? 14 : c.rank) * 4 + (3 - int(c.suit)); };
        for (int i = 0; i < seats.size(); ++i) {
            seats[i].view.cutForSeatCard = toss.takeLast();
            // `best` is never above i, so both cards have been drawn when they are compared.
            if (strength(*seats[i].view.cutForSeatCard) > strength(*seats[best].view.cutForSeatCard))
                best = i;
        }
        seats[best].view.cutForSeatWinner = true;
        starter = best;
        if (config.variant != Variant::Points) {
            for (int i = 0; i < seats.size(); ++i) {
                // Every fee is booked as a debit and added to the pool by the same amount. The
                // prize, the split and the rake are later paid out of that pool, which keeps the
                // ledger at zero.
                money.add(i, -config.entryFee, QStringLiteral("entry"));
                pool += config.entryFee;
            }
        }
        enter(Phase::Toss, GameState::Toss, config.tossTime);
        emitEvent(GameEventName::Toss);
    }

    void reArrange()
    {
        enter(Phase::ReArrange, GameState::ReArrange, config.reArrangeTime);
        emitEvent(GameEventName::ReArrange);
    }

    void deal()
    {
        // Players can leave during the toss or the result, so the number still in the game is
        // tested again before cards are dealt.
        if (remaining().size() < 2) {
            finishGame();
            return;
        }
        ++round;
        CardList cards = Deck::build(Deck::decksFor(config.seats));
        // The shuffle runs even if a set deck replaces the cards, so the generator moves on either
        // way.
        rng.shuffle(cards);
        if (nextDeck) {
            cards = *nextDeck;
            nextDeck.reset();
        }
        // Cards are taken from the end of the list: the cut card first, then 13 rounds of one card
        // per seat, then the open card, and the rest is the closed deck. For two players a set
        // deck therefore needs at least 28 cards.
        cut = cards.takeLast();
        wild = MeldValidator::wildRankFor(*cut);
        QList<std::optional<int>> scores;
        for (int i = 0; i < seats.size(); ++i) {
            Seat& s = seats[i];
            // Per-deal fields are reset for every seat, even those not dealt; an empty hand and a
            // cleared playerEnum are how dealOver() recognises them. Totals and the counts of
            // missed turns carry over.
            s.inDeal = !s.view.eliminated && !s.view.leave;
            s.pickedThisDeal = false;
            s.view.playerEnum = PlayerState::None;
            s.view.turnEnum = TurnState::None;
            s.view.turn = false;
            s.view.dealer = false;
            s.view.turnCounter = 0;
            s.view.meldCardReceived = false;
            s.view.gameWinner = false;
            s.view.points = 0;
            s.view.hand.clear();
            s.view.discarded.clear();
            scores.append(std::nullopt);
        }
        dealScores.append(scores);
        // The starter may be out by now. At least two seats are in the deal at this point, so a
        // next one exists.
        if (!seats[starter].inDeal)
            starter = nextInDeal(starter);
        for (int r = 0; r < 13; ++r)
            for (int k = 0; k < seats.size(); ++k) {
                const int i = (starter + k) % int(seats.size());
                if (seats[i].inDeal)
                    seats[i].view.hand.append(HandCard{cards.takeLast(), 0});
            }
        open = {cards.takeLast()};
        closed = cards;
        int dealer = starter;
        // The dealer is the nearest dealt seat before the starter. With 3 seats and starter 0, k =
        // 1 gives (0 - 1 + 3) % 3 = 2.
        for (int k = 1; k < seats.size(); ++k) {
            const int i = (starter - k + int(seats.size())) % int(seats.size());
            if (seats[i].inDeal) {
                dealer = i;
                break;
            }
        }
        seats[dealer].view.dealer = true;
        picked = {};
        discarded = {};
        finish.reset();
        declarer = -1;
        firstTurn = true;
        // No turn yet; beginTurn() would otherwise treat the old index as a turn to close.
        turn = -1;
        enter(Phase::Dealing, GameState::Dealing, config.dealingTime);
        emitEvent(GameEventName::Dealing);
    }

    void dealt()
    {
        // Someone may have left while the cards were being dealt. dropPlayer() does not end the
        // deal in that phase, so it is settled here, with winner -1 if nobody stayed.
        if (inDeal().size() <= 1) {
            dealOver(inDeal().value(0, -1));
            return;
        }
        beginTurn(seats[starter].inDeal ? starter : nextInDeal(starter));
    }

    // ---- turns

    void beginTurn(int p)
    {
        // Closes the previous player's turn so that one seat at a time is marked.
        if (turn >= 0) {
            seats[turn].view.turn = false;
            seats[turn].view.turnEnum = TurnState::None;
        }
        turn = p;
        turnPicked = false;
        pickedFromOpen = false;
        Seat& s = seats[p];
        s.view.turn = true;
        s.view.turnEnum = TurnState::Initial;
        // A seat on auto play gets its own, separately set waiting time.
        enter(Phase::Turn, GameState::PlayerTurn, s.view.autoPlay ? config.playerAutoPlayTime : config.playerInitialTurnTime);
        emitEvent(GameEventName::TurnFinish, p);
    }

    void endTurn()
    {
        ++seats[turn].view.turnCounter;
        firstTurn = false;
        if (inDeal().size() <= 1) {
            dealOver(inDeal().value(0, -1));
            return;
        }
        beginTurn(nextInDeal(turn));
    }

    void turnTimedOut()
    {
        Seat& s = seats[turn];
        // The first timeout of a present player only opens the extra time. A seat on auto play
        // gets none.
        if (!s.view.autoPlay && s.view.turnEnum == TurnState::Initial) {
            s.view.turnEnum = TurnState::Extra;
            setTimer(config.playerExtraTurnTime);
            emitEvent(GameEventName::ExtraTime, turn);
            return;
        }
        const bool away = s.view.autoPlay;
        // Turns missed while connected and turns played while away are counted separately, each
        // against its own limit.
        const int count = away ? ++s.autoTurns : ++s.timeouts;
        // The turn that reaches the limit is dropped and not played. With a limit of 3, two missed
        // turns are played by the engine and the third drops the player.
        if (count >= (away ? config.autoPlayTurnsBeforeDrop : config.timeoutsBeforeDrop)) {
            dropPlayer(turn, false);
            return;
        }
        playFor(turn);
    }

    // The engine's own move: pick from the closed deck, throw the worst card.
    void playFor(int p)
    {
        // The player may have picked and then run out of time, in which case only the discard is
        // missing.
        if (!turnPicked)
            doPick(p, true);
        doDiscard(p, autoDiscard(p).id);
    }

    Card autoDiscard(int p) const
    {
        // A card just drawn from the closed deck goes straight out again, so the hand and its
        // grouping stay as the player left them.
        if (picked.player == p && picked.closeDeck && picked.card)
            return *picked.card;
        // Reached when the player took the open card before timing out. Deadwood comes with the
        // highest points first, so the first card that is no joker costs the most to keep.
        const Arrangement a = MeldFinder::best(handCards(p), wild, config.fullCount);
        for (const Card& c : a.deadwood)
            if (!c.isJoker(wild))
                return c;
        CardList cards = handCards(p);
        // No such deadwood: give up the card with the most points, even if that breaks a meld.
        std::sort(cards.begin(), cards.end(), [&](const Card& x, const Card& y) { return x.points(wild) > y.points(wild); });
        return cards.first();
    }

    void doPick(int p, bool fromClosed)
    {
        // The chosen pile must not be empty; pick() tests this for the players' own moves.
        Card card = fromClosed ? closed.takeLast() : open.takeLast();
        // The new card joins the last group, so the player's other groups are not disturbed.
        seats[p].view.hand.append(HandCard{card, lastGroupId(p)});
        seats[p].pickedThisDeal = true;
        turnPicked = true;
        pickedFromOpen = !fromClosed;
        picked = CardAction{p, card, fromClosed, false};
        emitEvent(GameEventName::CardPicked, p);
        // Refilled right after the pick, so the next draw finds cards. The pick event goes out
        // before the deck update.
        if (closed.isEmpty())
            reshuffle();
    }

    void reshuffle()
    {
        // The top open card has to stay in view, so a single card leaves nothing to reshuffle.
        if (open.size() <= 1)
            return;
        // With 20 open cards, the top one remains and the other 19 become the new closed deck.
        const Card top = open.takeLast();
        rng.shuffle(open);
        closed = open;
        open = {top};
        emitEvent(GameEventName::DeckUpdate);
    }

    void doDiscard(int p, int cardId)
    {
        QList<HandCard>& hand = seats[p].view.hand;
        // The card must be in the hand, since the result is used without a test. discard() checks
        // it, and autoDiscard() chooses from the hand.
        const auto it = std::find_if(hand.begin(), hand.end(), [&](const HandCard& hc) { return hc.card.id == cardId; });
        const Card card = it->card;
        hand.erase(it);
        open.append(card);
        seats[p].view.discarded.append(card);
        discarded = CardAction{p, card, false, false};
        endTurn();
    }

    void dropPlayer(int p, bool leaving)
    {
        Seat& s = seats[p];
        // One pick at any time in this deal makes it a middle drop, which has its own price.
        const bool middle = s.pickedThisDeal;
        s.view.playerEnum = middle ? PlayerState::MiddleDrop : PlayerState::Drop;
        s.view.points = middle ? config.middleDropPoints : config.dropPoints;
        // Locks the hand: regroup() refuses from here on.
        s.view.meldCardReceived = true;
        s.inDeal = false;
        emitEvent(GameEventName::Drop, p, leaving ? QStringLiteral("left the table") : QString());
        // The player's own turn ends with the drop, so the game has to move on from here.
        if (turn == p) {
            s.view.turn = false;
            s.view.turnEnum = TurnState::None;
            // The seat is already out of the deal, so this finds the next player or -1. The value
            // is used only when two or more are left.
            const int next = nextInDeal(p);
            turn = -1;
            firstTurn = false;
            ++s.view.turnCounter;
            if (inDeal().size() <= 1)
                dealOver(inDeal().value(0, -1));
            else
                beginTurn(next);
        } else if (inDeal().size() <= 1 && (phase == Phase::Turn || phase == Phase::ShowMelding)) {
            // The player left during someone else's turn or show, and the last one still in the
            // deal wins.
            dealOver(inDeal().value(0, -1));
        }
    }

    // ---- show and declarations

    void submit(int p, const QList<CardList>& groups)
    {
        // Stored first, so the view shows the same groups that are judged and scored.
        setGroups(p, groups);
        Seat& s = seats[p];
        const HandCheck check = MeldValidator::check(groups, wild, config.fullCount);
        s.view.meldCardReceived = true;
        // In this phase the hand is the show itself and is either right or wrong. Later
        // submissions only count deadwood.
        if (phase == Phase::ShowMelding) {
            if (check.valid)
                showAccepted(p);
            else
                wrongShow(p);
            return;
        }
        // The check already caps the deadwood at config.fullCount.
        s.view.points = check.deadwood;
        s.view.turnEnum = TurnState::None;
        emitEvent(GameEventName::MeldReceived, p);
        // The last hand to come in ends the deal at once, without waiting for the timer.
        if (allMelded())
            dealOver(declarer);
    }

    bool allMelded() const
    {
        // Seats that dropped are skipped. The declarer counts as done because submit() set the
        // flag for the show.
        for (const Seat& s : seats)
            if (s.inDeal && !s.view.meldCardReceived)
                return false;
        return true;
    }

    void showAccepted(int p)
    {
        Seat& s = seats[p];
        s.view.turn = false;
        s.view.turnEnum = TurnState::None;
        s.view.playerEnum = PlayerState::Winner;
        s.view.points = 0;
        // Nobody is on turn while the others arrange their hands.
        turn = -1;
        for (int i : inDeal())
            if (i != p)
                seats[i].view.turnEnum = TurnState::Declare;
        enter(Phase::Declare, GameState::Declare, config.gameDeclareTime);
        emitEvent(GameEventName::RequestMeld, p);
        // Seats on auto play meld at once, with the best grouping of their hand.
        for (int i : inDeal())
            if (phase == Phase::Declare && i != p && seats[i].view.autoPlay && !seats[i].view.meldCardReceived) {
                // The loop tests the phase each time, because the last submission ends the deal
                // from inside submit().
                autoGroup(i);
                submit(i, groupsOf(i));
            }
    }

    void wrongShow(int p)
    {
        Seat& s = seats[p];
        s.view.playerEnum = PlayerState::WrongShow;
        // A wrong show costs the full count, whatever the hand holds.
        s.view.points = config.fullCount;
        s.inDeal = false;
        // The finish card becomes the top of the open deck, where the next player can see it, as
        // after an ordinary discard.
        open.append(*finish);
        finish.reset();
        declarer = -1;
        // Back to ordinary play before the event goes out; beginTurn() sets the new timer.
        phase = Phase::Turn;
        emitEvent(GameEventName::Drop, p);
        s.view.turn = false;
        s.view.turnEnum = TurnState::None;
        ++s.view.turnCounter;
        firstTurn = false;
        if (inDeal().size() <= 1) {
            dealOver(inDeal().value(0, -1));
            return;
        }
        const int next = nextInDeal(p);
        // Cleared because this player's turn has already been closed above.
        turn = -1;
        beginTurn(next);
    }

    void declareTimedOut()
    {
        for (int i : inDeal())
            if (!seats[i].view.meldCardReceived) {
                // Players away get the best grouping. Those present are scored on the groups they
                // left.
                if (seats[i].view.autoPlay)
                    autoGroup(i);
                submit(i, groupsOf(i));
                // submit() ended the deal with the last missing hand, so the remaining indexes are
                // out of date.
                if (phase != Phase::Declare)
                    return;
            }
    }

    // ---- results

    void dealOver(int winner)
    {
        if (turn >= 0) {
            seats[turn].view.turn = false;
            seats[turn].view.turnEnum = TurnState::None;
        }
        turn = -1;
        for (Seat& s : seats) {
            // From here on nobody is in the deal, so a player who leaves during the result is only
            // marked as gone.
            s.view.turnEnum = TurnState::None;
            s.inDeal = false;
        }
        // The winner is -1 when nobody was left in the deal.
        if (winner >= 0) {
            Seat& w = seats[winner];
            w.view.playerEnum = PlayerState::Winner;
            w.view.points = 0;
            w.view.gameWinner = true;  // melds are marked only where they were shown
        }
        QList<std::optional<int>>& scores = dealScores.last();
        for (int i = 0; i < seats.size(); ++i) {
            Seat& s = seats[i];
            // A seat that dropped or lost still holds its cards, so an empty hand without any
            // playerEnum mark means it was not dealt.
            const bool dealt = !s.view.hand.isEmpty() || s.view.playerEnum != PlayerState::None;
            if (!dealt)
                continue;
            s.view.points = std::min(s.view.points, config.fullCount);
            scores[i] = s.view.points;
            s.view.totalPoints += s.view.points;
        }
        enter(Phase::Result, GameState::Result, config.gameResultTime);
        if (config.variant == Variant::Points) {
            // Settled before the result event, so the listener finds the money already booked.
            settlePoints(winner);
        } else if (config.variant == Variant::Pool) {
            // Reaching the limit exactly is enough to be out: with a limit of 201, a total of 201
            // eliminates.
            for (int i = 0; i < seats.size(); ++i)
                if (seats[i].view.totalPoints >= config.poolLimit)
                    seats[i].view.eliminated = true;
        }
        emitEvent(GameEventName::Result, winner);
        // Offers follow the result event and need the eliminations made above.
        if (config.variant == Variant::Pool)
            makeOffers();
    }

    bool gameDecided() const
    {
        const QList<int> left = remaining();
        // A Points game is a single deal. The other variants also end once no more than one player
        // is left.
        if (config.variant == Variant::Points || left.size() <= 1)
            return true;
        // After the planned number of deals, a Deals game is decided only if one player alone has
        // the lowest total.
        if (config.variant == Variant::Deals && round >= config.deals)
            return lowest(left).size() == 1;
        return false;
    }

    QList<int> lowest(const QList<int>& players) const
    {
        // Every player with the lowest total is returned, in seat order, so a tie shows as more
        // than one entry.
        int low = INT_MAX;
        for (int i : players)
            low = std::min(low, seats[i].view.totalPoints);
        QList<int> out;
        for (int i : players)
            if (seats[i].view.totalPoints == low)
                out.append(i);
        return out;
    }

    void resultOver()
    {
        // Offers live no longer than the result they were made in.
        split.reset();
        rejoins.clear();
        if (phase == Phase::End)
            return;
        if (gameDecided()) {
            finishGame();
            return;
        }
        if (config.variant == Variant::Deals && round >= config.deals) {
            // A tie for the lowest total: one more deal among the tied players.
            const QList<int> tied = lowest(remaining());
            for (int i : remaining())
                if (!tied.contains(i))
                    seats[i].view.eliminated = true;
        }
        // Chosen after the tie rule above, so that the start cannot go to a seat that was just
        // eliminated. Example: totals 30, 30 and 55 after the last planned deal leave the first
        // two to play on.
        starter = nextRemaining(starter);
        deal();
    }

    void finishGame()
    {
        if (config.variant != Variant::Points) {
            QList<int> left = remaining();
            if (left.isEmpty())  // everyone gone: the best total still takes the prize
                for (int i = 0; i < seats.size(); ++i)
                    left.append(i);
            // If several share the lowest total, the first in seat order takes the prize.
            const int winner = lowest(left).first();
            // Integer division rounds the rake down and the prize takes the rest, so both add up
            // to the pool. A pool of 255 at 10 percent gives 25 rake and 230 prize.
            const qint64 rake = pool * config.rakePercent / 100;
            money.add(winner, pool - rake, QStringLiteral("prize"));
            money.add(-1, rake, QStringLiteral("rake"));
            seats[winner].view.prizeWinner = true;
        }
        end();
    }

    void end()
    {
        money.finish();
        split.reset();
        rejoins.clear();
        phase = Phase::End;
        gameEnum = GameState::End;
        // No timer in the end state, so advance() leaves its loop and only counts time.
        limit = -1;
        elapsed = 0;
        emitEvent(GameEventName::GameEnd);
    }

    void settlePoints(int winner)
    {
        // Without a winner nobody pays.
        if (winner < 0)
            return;
        qint64 won = 0;
        for (int i = 0; i < seats.size(); ++i) {
            if (i == winner || !dealScores.last()[i])
                continue;
            // Widened before multiplying so the product is computed in 64 bits.
            const qint64 loss = qint64(seats[i].view.points) * config.pointValue;
            money.add(i, -loss, QStringLiteral("loss"));
            won += loss;
        }
        // Losses of 40 and 70 make 110. At 10 percent the rake is 11 and the winner gets 99, so
        // -40 - 70 + 99 + 11 = 0.
        const qint64 rake = won * config.rakePercent / 100;
        money.add(winner, won - rake, QStringLiteral("win"));
        money.add(-1, rake, QStringLiteral("rake"));
        seats[winner].view.prizeWinner = true;
    }

    // ---- pool offers

    void makeOffers()
    {
        const QList<int> left = remaining();
        // With fewer than two players left the game is decided, and there is nothing to offer.
        if (left.size() < 2)
            return;
        int high = 0;
        for (int i : left)
            high = std::max(high, seats[i].view.totalPoints);
        // Offers have to close before the result timer starts the next deal. A rejoin time of 20
        // with a result time of 15 becomes 14, and the value never falls below 1.
        rejoinTime = std::max(1, std::min(config.rejoinTime, config.gameResultTime - 1));
        // Measured on the players still in, since a rejoining player comes back just above the
        // highest of them.
        if (high <= PoolOffers::rejoinCeiling(config.poolLimit))
            for (int i = 0; i < seats.size(); ++i) {
                const Seat& s = seats[i];
                // Offered to those who went out in this very deal, have not left and have not
                // rejoined before. Someone eliminated earlier has no score in the last row.
                if (s.view.eliminated && !s.view.leave && !s.view.rejoined && dealScores.last()[i]) {
                    rejoins.append(i);
                    emitEvent(GameEventName::RejoinOffer, i, QStringLiteral("Do you want to rejoin the game?"));
                }
            }
        QList<PoolStanding> standings;
        for (int i : left)
            standings.append({i, seats[i].view.totalPoints});
        // A split waits until no rejoin is possible, because a rejoin would change both the pool
        // and the number of sharers.
        if (rejoins.isEmpty() && PoolOffers::splitAllowed(standings, config.poolLimit))
            offerSplit(standings);
    }

    void offerSplit(const QList<PoolStanding>& standings)
    {
        // The rake is taken off first: a pool of 600 at 10 percent leaves 540 to share.
        // acceptSplit() must use the same formula, or the entries no longer sum to zero.
        const qint64 prize = pool - pool * config.rakePercent / 100;
        const int time = std::max(1, std::min(config.splitTime, config.gameResultTime - 1));
        split = PoolOffers::split(standings, config.poolLimit, prize, time);
        for (const PoolStanding& s : standings)
            emitEvent(GameEventName::SplitOffer, s.player, QStringLiteral("Do you want to split the prize?"));
    }

    void acceptSplit()
    {
        const qint64 rake = pool * config.rakePercent / 100;
        // The shares are read in full before end() is called, because end() clears the offer.
        for (const SplitShare& share : split->shares)
            money.add(share.player, share.amount, QStringLiteral("split"));
        money.add(-1, rake, QStringLiteral("rake"));
        for (const SplitShare& share : split->shares)
            seats[share.player].view.prizeWinner = true;
        end();
    }

    void rejoin(int p)
    {
        // Computed while this seat is still eliminated, so that its own total over the limit does
        // not count.
        int high = 0;
        for (int i : remaining())
            high = std::max(high, seats[i].view.totalPoints);
        Seat& s = seats[p];
        s.view.eliminated = false;
        s.view.rejoined = true;
        // If the highest total is 70, the first to rejoin starts at 71 and a second one at 72,
        // because the first is counted by then.
        s.view.totalPoints = high + 1;
        money.add(p, -config.entryFee, QStringLiteral("rejoin"));
        pool += config.entryFee;
        emitEvent(GameEventName::ResultTimer, p, QStringLiteral("A player rejoined the game"));
    }
};

// ---- public face

RummyGame::RummyGame(GameConfig config, QStringList playerIds, quint64 seed)
    : d_(std::make_unique<Impl>(std::move(config), playerIds, seed))
{
}

RummyGame::~RummyGame() = default;

void RummyGame::setListener(Listener listener) { d_->listener = std::move(listener); }

// The last card of the list is the top, so it becomes the cut joker.
void RummyGame::setNextDeck(const CardList& cards) { d_->nextDeck = cards; }

void RummyGame::setTotalPoints(int player, int total)
{
    // Only the total changes here. Whether it eliminates the player is decided at the end of the
    // next deal.
    if (player >= 0 && player < d_->seats.size() && d_->config.variant != Variant::Points)
        d_->seats[player].view.totalPoints = std::max(0, total);
}

// The config, the listener and the elapsed time are not written. restoreState() takes the first
// two from the object it is called on, so that one has to be built with the same config and number
// of players.
QJsonObject RummyGame::saveState() const
{
    const Impl& g = *d_;
    QJsonArray seats;
    for (const Impl::Seat& seat : g.seats)
        seats.append(QJsonObject{{QStringLiteral("view"), GameJson::player(seat.view)},
                                 {QStringLiteral("inDeal"), seat.inDeal},
                                 {QStringLiteral("picked"), seat.pickedThisDeal},
                                 {QStringLiteral("timeouts"), seat.timeouts},
                                 {QStringLiteral("autoTurns"), seat.autoTurns}});
    QJsonArray rng;
    for (quint64 v : g.rng.state()) rng.append(GameJson::big(v));
    QJsonArray scores;
    for (const auto& deal : g.dealScores) {
        QJsonArray row;
        // An empty cell becomes null, which keeps "not dealt" apart from a score of 0.
        for (const auto& v : deal) row.append(v ? QJsonValue(*v) : QJsonValue());
        scores.append(row);
    }
    return {{QStringLiteral("seats"), seats},
            {QStringLiteral("rng"), rng},
            {QStringLiteral("phase"), int(g.phase)},
            {QStringLiteral("gameEnum"), g.gameEnum},
            {QStringLiteral("lastEvent"), g.lastEvent},
            {QStringLiteral("limit"), g.limit},
            {QStringLiteral("round"), g.round},
            {QStringLiteral("turn"), g.turn},
            {QStringLiteral("starter"), g.starter},
            {QStringLiteral("declarer"), g.declarer},
            {QStringLiteral("turnPicked"), g.turnPicked},
            {QStringLiteral("pickedFromOpen"), g.pickedFromOpen},
            {QStringLiteral("firstTurn"), g.firstTurn},
            {QStringLiteral("cut"), GameJson::optionalCard(g.cut)},
            {QStringLiteral("wild"), g.wild},
            {QStringLiteral("closed"), GameJson::cards(g.closed)},
            {QStringLiteral("open"), GameJson::cards(g.open)},
            {QStringLiteral("picked"), GameJson::action(g.picked)},
            {QStringLiteral("discarded"), GameJson::action(g.discarded)},
            {QStringLiteral("finish"), GameJson::optionalCard(g.finish)},
            {QStringLiteral("split"), g.split ? QJsonValue(GameJson::split(*g.split)) : QJsonValue()},
            {QStringLiteral("rejoins"), GameJson::ints(g.rejoins)},
            {QStringLiteral("rejoinTime"), g.rejoinTime},
            {QStringLiteral("dealScores"), scores},
            {QStringLiteral("money"), GameJson::settlement(g.money.settlement())},
            {QStringLiteral("pool"), g.pool}};
}

bool RummyGame::restoreState(const QJsonObject& o)
{
    // The save is read into a second game. Any return of false before the final move leaves the
    // current game untouched.
    Impl g(d_->config, {}, 0);
    const QJsonArray seats = o.value(QStringLiteral("seats")).toArray();
    if (seats.size() != d_->seats.size()) return false;
    for (const QJsonValue& v : seats) {
        const QJsonObject so = v.toObject();
        Impl::Seat seat;
        if (!GameJson::player(so.value(QStringLiteral("view")), &seat.view) || !so.value(QStringLiteral("inDeal")).isBool() ||
            !so.value(QStringLiteral("picked")).isBool())
            return false;
        seat.inDeal = so.value(QStringLiteral("inDeal")).toBool();
        seat.pickedThisDeal = so.value(QStringLiteral("picked")).toBool();
        // A missing or non-integer value turns into -1 and is refused by the test below.
        seat.timeouts = so.value(QStringLiteral("timeouts")).toInt(-1);
        seat.autoTurns = so.value(QStringLiteral("autoTurns")).toInt(-1);
        if (seat.timeouts < 0 || seat.autoTurns < 0) return false;
        g.seats.append(seat);
    }
    const QJsonArray rng = o.value(QStringLiteral("rng")).toArray();
    std::array<quint64, 4> state{};
    if (rng.size() != 4) return false;
    for (int i = 0; i < 4; ++i)
        if (!GameJson::big(rng[i], &state[i])) return false;
    g.rng.setState(state);
    const int phase = o.value(QStringLiteral("phase")).toInt(-1);
    if (phase < int(Phase::Idle) || phase > int(Phase::End)) return false;
    g.phase = Phase(phase);
    g.gameEnum = o.value(QStringLiteral("gameEnum")).toString();
    g.lastEvent = o.value(QStringLiteral("lastEvent")).toString();
    // -1 is valid here and means no timer, so a missing value is marked with -2. The turn, starter
    // and declarer below follow the same rule.
    g.limit = o.value(QStringLiteral("limit")).toInteger(-2);
    g.round = o.value(QStringLiteral("round")).toInt(-1);
    g.turn = o.value(QStringLiteral("turn")).toInt(-2);
    g.starter = o.value(QStringLiteral("starter")).toInt(-2);
    g.declarer = o.value(QStringLiteral("declarer")).toInt(-2);
    g.turnPicked = o.value(QStringLiteral("turnPicked")).toBool();
    g.pickedFromOpen = o.value(QStringLiteral("pickedFromOpen")).toBool();
    g.firstTurn = o.value(QStringLiteral("firstTurn")).toBool();
    g.wild = o.value(QStringLiteral("wild")).toInt(-1);
    g.rejoinTime = o.value(QStringLiteral("rejoinTime")).toInt(-1);
    g.pool = o.value(QStringLiteral("pool")).toInteger(-1);
    const int n = int(g.seats.size());
    auto inSeats = [n](int i) { return i >= -1 && i < n; };
    // Seat indexes may be -1 for none, but must otherwise name an existing seat, since they are
    // used to index the list without further tests.
    if (g.gameEnum.isEmpty() || g.limit < -1 || g.round < 0 || !inSeats(g.turn) || !inSeats(g.starter) ||
        !inSeats(g.declarer) || g.wild < 0 || g.rejoinTime < 0 || g.pool < 0)
        return false;
    if (!GameJson::optionalCard(o.value(QStringLiteral("cut")), &g.cut) || !GameJson::cards(o.value(QStringLiteral("closed")), &g.closed) ||
        !GameJson::cards(o.value(QStringLiteral("open")), &g.open) || !GameJson::action(o.value(QStringLiteral("picked")), &g.picked) ||
        !GameJson::action(o.value(QStringLiteral("discarded")), &g.discarded) ||
        !GameJson::optionalCard(o.value(QStringLiteral("finish")), &g.finish) || !GameJson::ints(o.value(QStringLiteral("rejoins")), &g.rejoins))
        return false;
    // Null means that no offer was open. A missing key is undefined rather than null, so it goes
    // through split() and is refused.
    if (const QJsonValue sv = o.value(QStringLiteral("split")); !sv.isNull()) {
        SplitOffer offer;
        if (!GameJson::split(sv, &offer)) return false;
        g.split = offer;
    }
    for (const QJsonValue& row : o.value(QStringLiteral("dealScores")).toArray()) {
        QList<std::optional<int>> deal;
        for (const QJsonValue& v : row.toArray()) deal.append(v.isNull() ? std::nullopt : std::optional<int>(v.toInt()));
        // Each row needs one cell per seat because it is indexed by seat number.
        if (deal.size() != n) return false;
        g.dealScores.append(deal);
    }
    Settlement money;
    if (!GameJson::settlement(o.value(QStringLiteral("money")), &money) || money.net.size() != n) return false;
    g.money.restore(money);
    // The clock of whatever was running starts over.
    g.elapsed = 0;
    // Moved only after the last check, so a refused save does not cost the current game its
    // listener.
    g.listener = std::move(d_->listener);
    *d_ = std::move(g);
    return true;
}

void RummyGame::renamePlayer(int index, const QString& id)
{
    if (index >= 0 && index < d_->seats.size()) d_->seats[index].view.id = id;
}

void RummyGame::start()
{
    // Needs two players and works once; a later call finds another phase and does nothing.
    if (d_->phase == Phase::Idle && d_->seats.size() >= 2)
        d_->start();
}

void RummyGame::advance(qint64 ms)
{
    if (ms > 0)
        d_->advance(ms);
}

namespace {
const QString kNotYourTurn = QStringLiteral("It is not your turn");
const QString kNotPlaying = QStringLiteral("You are not playing this deal");
}  // namespace

ActionResult RummyGame::pick(int player, bool closedDeck)
{
    Impl& d = *d_;
    // A player who has shown is still d.turn, so the phase test is what stops further moves while
    // their melds are awaited.
    if (d.phase != Phase::Turn || player != d.turn)
        return ActionResult::refused(kNotYourTurn);
    if (d.turnPicked)
        return ActionResult::refused(QStringLiteral("You have already picked a card"));
    if (closedDeck && d.closed.isEmpty())
        return ActionResult::refused(QStringLiteral("The closed deck is empty"));
    if (!closedDeck) {
        if (d.open.isEmpty())
            return ActionResult::refused(QStringLiteral("The open deck is empty"));
        // An open joker is free to take only in the first turn of the deal.
        if (d.open.last().isJoker(d.wild) && !d.firstTurn)
            return ActionResult::refused(QStringLiteral("You cannot pick a joker from the open deck"));
    }
    // Any move of the player's own breaks the run of missed turns.
    d.seats[player].timeouts = 0;
    d.doPick(player, closedDeck);
    return {};
}

ActionResult RummyGame::discard(int player, int cardId)
{
    Impl& d = *d_;
    if (d.phase != Phase::Turn || player != d.turn)
        return ActionResult::refused(kNotYourTurn);
    if (!d.turnPicked)
        return ActionResult::refused(QStringLiteral("Pick a card before you discard"));
    const auto& hand = d.seats[player].view.hand;
    // doDiscard() relies on this test.
    if (std::none_of(hand.begin(), hand.end(), [&](const HandCard& hc) { return hc.card.id == cardId; }))
        return ActionResult::refused(QStringLiteral("That card is not in your hand"));
    d.seats[player].timeouts = 0;
    d.doDiscard(player, cardId);
    return {};
}

ActionResult RummyGame::declare(int player, int finishCardId)
{
    Impl& d = *d_;
    if (d.phase != Phase::Turn || player != d.turn)
        return ActionResult::refused(kNotYourTurn);
    if (!d.turnPicked)
        return ActionResult::refused(QStringLiteral("Pick a card before you show"));
    auto& hand = d.seats[player].view.hand;
    const auto it = std::find_if(hand.begin(), hand.end(), [&](const HandCard& hc) { return hc.card.id == finishCardId; });
    if (it == hand.end())
        return ActionResult::refused(QStringLiteral("That card is not in your hand"));
    d.seats[player].timeouts = 0;
    // Copied before the erase, which makes the iterator invalid. Without the finish card the hand
    // is back to 13 cards.
    d.finish = it->card;
    hand.erase(it);
    d.discarded = CardAction{player, d.finish, false, true};
    d.declarer = player;
    d.seats[player].view.turnEnum = TurnState::Declare;
    // The outside state stays PLAYER_TURN. If the time runs out, the hand is judged as it is
    // grouped.
    d.enter(Phase::ShowMelding, GameState::PlayerTurn, d.config.gameDeclareTime);
    d.emitEvent(GameEventName::RequestMeld, player);
    // A seat on auto play does not wait for melds; its present groups are judged at once.
    if (d.seats[player].view.autoPlay)
        d.submit(player, d.groupsOf(player));
    return {};
}

ActionResult RummyGame::submitMelds(int player, const QList<QList<int>>& groups)
{
    Impl& d = *d_;
    if (player < 0 || player >= d.seats.size())
        return ActionResult::refused(kNotPlaying);
    // Two kinds of player may answer: the one who showed, and after an accepted show each other
    // player in the deal who has not sent melds yet.
    const bool shower = d.phase == Phase::ShowMelding && player == d.declarer;
    const bool other = d.phase == Phase::Declare && d.seats[player].inDeal && !d.seats[player].view.meldCardReceived;
    if (!shower && !other)
        return ActionResult::refused(QStringLiteral("No melds are asked of you now"));
    // Cards left out of the groups are not an error; they form one more group and are judged with
    // the rest.
    const auto resolved = d.resolve(player, groups);
    if (!resolved)
        return ActionResult::refused(QStringLiteral("Those cards are not your hand"));
    d.submit(player, *resolved);
    return {};
}

ActionResult RummyGame::regroup(int player, const QList<QList<int>>& groups)
{
    Impl& d = *d_;
    if (player < 0 || player >= d.seats.size() || d.seats[player].view.hand.isEmpty())
        return ActionResult::refused(kNotPlaying);
    // The cards remain in the view after the deal, so having a hand is not enough. Otherwise
    // regrouping is allowed at any time, also outside the player's turn.
    if (d.phase == Phase::Result || d.phase == Phase::End || d.seats[player].view.meldCardReceived)
        return ActionResult::refused(QStringLiteral("Your hand can no longer be changed"));
    const auto resolved = d.resolve(player, groups);
    if (!resolved)
        return ActionResult::refused(QStringLiteral("Those cards are not your hand"));
    d.setGroups(player, *resolved);
    return {};
}

ActionResult RummyGame::drop(int player)
{
    Impl& d = *d_;
    if (d.phase != Phase::Turn || player != d.turn)
        return ActionResult::refused(kNotYourTurn);
    // After a pick the turn can only go on with a discard or a show.
    if (d.turnPicked)
        return ActionResult::refused(QStringLiteral("You cannot drop after picking a card"));
    d.seats[player].timeouts = 0;
    d.dropPlayer(player, false);
    return {};
}

ActionResult RummyGame::leave(int player)
{
    Impl& d = *d_;
    if (player < 0 || player >= d.seats.size() || d.seats[player].view.leave)
        return ActionResult::refused(kNotPlaying);
    auto& s = d.seats[player];
    // Set before the drop or submission below, since either can end the deal, and the offers made
    // then must already leave this player out.
    s.view.leave = true;
    if (d.phase == Phase::End || d.phase == Phase::Idle)
        return {};
    if (d.phase == Phase::Declare && s.inDeal && !s.view.meldCardReceived) {
        // Melds are due from this player, so the hand is scored as it is grouped now.
        d.submit(player, d.groupsOf(player));
    } else if (d.phase == Phase::ShowMelding && player == d.declarer) {
        // Leaving does not take back a show: it is judged at once and can still win.
        d.submit(player, d.groupsOf(player));
    } else if (s.inDeal && (d.phase == Phase::Turn || d.phase == Phase::ShowMelding)) {
        d.dropPlayer(player, true);
    } else if (s.inDeal) {
        d.dropPlayer(player, true);  // toss or deal animation: counts as a first drop
    }
    return {};
}

void RummyGame::setConnected(int player, bool connected)
{
    Impl& d = *d_;
    if (player < 0 || player >= d.seats.size())
        return;
    auto& v = d.seats[player].view;
    // Repeated reports of the same state change nothing and send no event.
    if (v.disconnected == !connected)
        return;
    v.disconnected = !connected;
    v.autoPlay = !connected;
    // Each absence starts with a full allowance of automatic turns.
    d.seats[player].autoTurns = 0;
    // Only going away is announced; a return shows in the view.
    if (!connected && d.phase != Phase::End)
        d.emitEvent(GameEventName::AutoPlay, player);
}

ActionResult RummyGame::answerSplit(int player, bool accept)
{
    Impl& d = *d_;
    // The offer has its own deadline within the result phase, measured on that phase's clock.
    if (!d.split || d.elapsed >= d.split->timeSeconds * kSecond)
        return ActionResult::refused(QStringLiteral("There is no split offer"));
    auto& shares = d.split->shares;
    const auto it = std::find_if(shares.begin(), shares.end(), [&](const SplitShare& s) { return s.player == player; });
    if (it == shares.end())
        return ActionResult::refused(QStringLiteral("The split offer is not for you"));
    if (!accept) {
        // One refusal ends the offer for everyone, and the game goes on when the result timer
        // fires. `shares` refers into the offer and must not be used after this.
        d.split.reset();
        d.emitEvent(GameEventName::InfoMessage, player, QStringLiteral("Split declined"));
        return {};
    }
    it->accepted = true;
    // The last acceptance pays out and ends the game at once.
    if (std::all_of(shares.begin(), shares.end(), [](const SplitShare& s) { return s.accepted; })) {
        d.acceptSplit();
        return {};
    }
    // The offer goes out again to each player in it, now with this acceptance marked.
    for (const SplitShare& s : shares)
        d.emitEvent(GameEventName::SplitOffer, s.player, QStringLiteral("Do you want to split the prize?"));
    return {};
}

ActionResult RummyGame::answerRejoin(int player, bool accept)
{
    Impl& d = *d_;
    if (!d.rejoins.contains(player) || d.elapsed >= d.rejoinTime * kSecond)
        return ActionResult::refused(QStringLiteral("There is no rejoin offer for you"));
    // Removed whatever the answer, so each offer can be answered once.
    d.rejoins.removeAll(player);
    if (accept)
        d.rejoin(player);
    return {};
}

const GameConfig& RummyGame::config() const { return d_->config; }
int RummyGame::playerCount() const { return int(d_->seats.size()); }

int RummyGame::indexOf(const QString& playerId) const
{
    for (int i = 0; i < d_->seats.size(); ++i)
        if (d_->seats[i].view.id == playerId)
            return i;
    return -1;
}

// The index must be valid. The reference points into the seat list, so it should not be kept
// across restoreState().
const PlayerView& RummyGame::player(int index) const { return d_->seats[index].view; }
QString RummyGame::gameEnum() const { return d_->gameEnum; }
QString RummyGame::lastEvent() const { return d_->lastEvent; }
int RummyGame::round() const { return d_->round; }
int RummyGame::turnPlayer() const { return d_->turn; }
bool RummyGame::firstTurn() const { return d_->firstTurn; }
bool RummyGame::hasPicked() const { return d_->turnPicked; }
std::optional<Card> RummyGame::cutJoker() const { return d_->cut; }
int RummyGame::wildRank() const { return d_->wild; }
const CardList& RummyGame::openDeck() const { return d_->open; }

std::optional<Card> RummyGame::closedDeckTop() const
{
    if (d_->closed.isEmpty())
        return std::nullopt;
    return d_->closed.last();
}

int RummyGame::closedDeckCount() const { return int(d_->closed.size()); }
const CardAction& RummyGame::picked() const { return d_->picked; }
const CardAction& RummyGame::discarded() const { return d_->discarded; }
std::optional<Card> RummyGame::finishCard() const { return d_->finish; }
// Rounded down: 2999 ms are reported as 2 seconds.
int RummyGame::stateElapsedSeconds() const { return int(d_->elapsed / kSecond); }
qint64 RummyGame::stateElapsedMs() const { return d_->elapsed; }
// -1 means that no timer is running, which differs from 0, a timer that is due.
qint64 RummyGame::msToNextTimer() const { return d_->limit < 0 ? -1 : d_->limit - d_->elapsed; }
std::optional<SplitOffer> RummyGame::splitOffer() const { return d_->split; }
QList<int> RummyGame::rejoinOffers() const { return d_->rejoins; }
int RummyGame::rejoinTimeSeconds() const { return d_->rejoinTime; }
Settlement RummyGame::settlement() const { return d_->money.settlement(); }
bool RummyGame::finished() const { return d_->phase == Phase::End; }
qint64 RummyGame::prizePool() const { return d_->pool; }

Scoreboard RummyGame::scoreboard() const
{
    Scoreboard board;
    for (const auto& s : d_->seats) {
        board.names.append(s.view.id);
        board.totals.append(QString::number(s.view.totalPoints));
    }
    // The deal in progress already has its row, with empty texts until dealOver() fills in the
    // scores.
    for (const auto& deal : d_->dealScores) {
        ScoreRowView row;
        for (const auto& score : deal)
            row.scores.append(score ? QString::number(*score) : QString());
        board.rows.append(row);
    }
    return board;
}

}  // namespace house
