/*
 * Checks what a bot chooses on deals with known cards, and when it acts. A test sets up the table,
 * asks Bot::decide for an action, compares it, and may pass it to Bot::apply; the next decision
 * then reads the state that apply left, so the order of the calls matters. BotController makes the
 * same kind of moves by the clock, for the seats it was given. The last fixture brings a pool game
 * to a split offer and follows the answers to it.
 */
#include "GameFixture.h"
#include "house/bots/Bot.h"
#include "house/bots/BotController.h"

using namespace house;
using house::test::GameFixture;

namespace {

class Bots : public GameFixture {
protected:
    // Deals a finished hand (with H8 on the closed deck) to the starter.
    void rigShow()
    {
        // The game has to start before the hands are filled in, because starter() picks the index.
        // The cards are rigged before toDeal, so the deal hands them out.
        make(points(2), 2);
        game->start();
        QStringList hands(2);
        // Runs S1-S3, H5-H7 and C11-C13 and a set of nines use twelve cards; D2 is the odd one to
        // finish with.
        hands[starter()] = QStringLiteral("S1 S2 S3 H5 H6 H7 D9 C9 S9 C11 C12 C13 D2");
        // Runs S5-S7, H2-H4 and C1-C4 use ten cards, leaving D5, D6 and S13 as deadwood.
        hands[1 - starter()] = QStringLiteral("S5 S6 S7 H2 H3 H4 D5 D6 C1 C2 C3 C4 S13");
        rig(QStringLiteral("D10"), hands, QStringLiteral("H13"), QStringLiteral("H8 C8 C7"));
        toDeal();
        toTurn();
    }
};

TEST_F(Bots, ShowsAFinishedHandAndMelds)
{
    rigShow();
    const int s = starter();
    auto action = Bot::decide(*game, s);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->kind, BotAction::PickClosed);  // H13 helps nothing
    ASSERT_TRUE(Bot::apply(*game, s, *action).ok);
    action = Bot::decide(*game, s);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->kind, BotAction::Declare);
    // The H8 just drawn extends H5 H6 H7, so D2 is still the one card outside the melds and is the
    // card to finish with.
    EXPECT_EQ(action->cardId, cardId(s, QStringLiteral("D2")));
    ASSERT_TRUE(Bot::apply(*game, s, *action).ok);
    action = Bot::decide(*game, s);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->kind, BotAction::SubmitMelds);
    ASSERT_TRUE(Bot::apply(*game, s, *action).ok);
    EXPECT_EQ(game->gameEnum(), QStringLiteral("GAME_DECLARE"));
    // The other bot melds its best grouping: three runs, 21 left over.
    action = Bot::decide(*game, 1 - s);
    ASSERT_TRUE(action);
    ASSERT_EQ(action->kind, BotAction::SubmitMelds);
    ASSERT_TRUE(Bot::apply(*game, 1 - s, *action).ok);
    // D5 and D6 count their rank and the king counts ten: 5 + 6 + 10 = 21.
    EXPECT_EQ(game->player(1 - s).points, 21);
    // The starter has sent its melds already, so it has no further move.
    EXPECT_FALSE(Bot::decide(*game, s).has_value());
}

TEST_F(Bots, ThrowsTheHighestDeadwoodAndKeepsMelds)
{
    rigShow();
    const int o = 1 - starter();
    passTurn();
    // The first turn used up H8, so the closed deck now gives C8. It joins no run, which leaves
    // D5, D6, C8 and S13 loose, and the king costs most.
    ASSERT_TRUE(game->pick(o, true).ok);  // C8: no help
    const auto action = Bot::decide(*game, o);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->kind, BotAction::Discard);
    EXPECT_EQ(action->cardId, cardId(o, QStringLiteral("S13")));
}

TEST_F(Bots, TakesAnOpenCardThatHelps)
{
    make(points(2), 2);
    game->start();
    QStringList hands(2);
    // As in the rigged show, but with D7 in place of H7. H5 H6 lack just the H7 that lies open, so
    // the open card completes a run.
    hands[starter()] = QStringLiteral("S1 S2 S3 H5 H6 D7 D9 C9 S9 C11 C12 C13 D2");
    hands[1 - starter()] = QStringLiteral("S5 S6 S7 H2 H3 H4 D5 D6 C1 C2 C3 C4 S13");
    rig(QStringLiteral("D10"), hands, QStringLiteral("H7"), QStringLiteral("H8 C8 C7"));
    toDeal();
    toTurn();
    const auto action = Bot::decide(*game, starter());
    ASSERT_TRUE(action);
    EXPECT_EQ(action->kind, BotAction::PickOpen);
}

TEST_F(Bots, WaitsAHumanLikeDelay)
{
    rigShow();
    const int s = starter();
    BotController bots(*game, {s}, 2000, 0, 1);
    // One millisecond short of the 2000 delay nothing happens; the next single millisecond reaches
    // it and the bot picks.
    EXPECT_EQ(bots.advance(1999), 0);
    EXPECT_FALSE(game->hasPicked());
    // The call that makes the move returns 0 too, so the result is not a count of moves.
    EXPECT_EQ(bots.advance(1), 0);
    EXPECT_TRUE(game->hasPicked());
    EXPECT_EQ(game->player(s).hand.size(), 14);
    EXPECT_EQ(bots.advance(2000), 0);  // the next move waits its own delay
    EXPECT_EQ(game->gameEnum(), QStringLiteral("PLAYER_TURN"));
    // The second move is the declare: the finish card is down, but the turn state holds because
    // sending the melds waits for yet another delay.
    EXPECT_TRUE(game->finishCard().has_value());
}

TEST_F(Bots, IgnoresSeatsThatAreNotBots)
{
    rigShow();
    // The delays are zero and the only bot seat is the one not on turn, so nothing but the seat
    // check can hold the move back.
    BotController bots(*game, {1 - starter()}, 0, 0, 1);
    EXPECT_EQ(bots.actNow(), 0);
    EXPECT_FALSE(game->hasPicked());
    EXPECT_FALSE(bots.isBot(starter()));
}

// A pool game at two seats where a wrong show leaves the last two to a split offer.
class BotSplit : public GameFixture {
protected:
    void offerSplit()
    {
        GameConfig c = GameConfig::forVariant(Variant::Pool, 2, 101);
        c.entryFee = 1000;
        make(c, 2);
        startToTurn();
        wrongShow();
    }
};

TEST_F(BotSplit, EachSeatAnswersTheOfferOnce)
{
    offerSplit();
    const auto offer = game->splitOffer();
    ASSERT_TRUE(offer.has_value());
    // The highest score has to be known before the answers are checked, because each seat's
    // expected answer depends on it.
    int highest = 0;
    for (const SplitShare& s : offer->shares)
        highest = std::max(highest, s.score);
    // Nothing is applied in this loop, so the offer is still unanswered when the second seat is
    // asked.
    for (const SplitShare& s : offer->shares) {
        const auto action = Bot::decide(*game, s.player);
        ASSERT_TRUE(action.has_value()) << "seat " << s.player;
        EXPECT_EQ(action->kind, BotAction::AnswerSplit);
        EXPECT_EQ(action->accept, s.score == highest) << "seat " << s.player;
        EXPECT_TRUE(Bot::hasMove(*game, s.player));
    }
    // The one that accepts has answered: it waits for the other.
    for (const SplitShare& s : offer->shares)
        if (s.score == highest) {
            // Applying the answer is what ends the seat's move. Asking decide alone, as above,
            // leaves the seat free to be asked again.
            ASSERT_TRUE(Bot::apply(*game, s.player, *Bot::decide(*game, s.player)).ok);
            EXPECT_FALSE(Bot::hasMove(*game, s.player));
            EXPECT_FALSE(Bot::decide(*game, s.player).has_value());
        }
}

}  // namespace
