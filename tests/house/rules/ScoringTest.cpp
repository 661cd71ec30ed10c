/*
 * Plays whole pool and deals games through GameFixture and checks the points, eliminations, offers
 * and money that come out. wrongShow and dropTurn act for whoever holds the turn and return that
 * seat, so a test learns who scored only by keeping the result. A typical test goes make,
 * startToTurn, some turns, then nextDealToTurn for another deal or resultOver before it reads the
 * end of the game. Seats count from 0, which is why the other seat is 1 - a with two players. The
 * PoolSplit tests at the end skip the game and call PoolOffers with plain standings.
 */
#include "GameFixture.h"

using namespace house;
using house::test::GameFixture;

namespace {

class Scoring : public GameFixture {
protected:
    // With the defaults two players pay 1000 each, so the prize pool is 2000, the rake 200 and the
    // winner's net 2000 - 200 - 1000 = 800. The money checks below depend on these numbers.
    static GameConfig pool(int seats, int limit = 101, qint64 fee = 1000, int rake = 10)
    {
        GameConfig c = GameConfig::forVariant(Variant::Pool, seats, limit);
        c.entryFee = fee;
        c.rakePercent = rake;
        return c;
    }
    // Leaves the rake as forVariant sets it. DealsLowestTotalWins expects the winner to gain the
    // loser's full 1000, which holds only with no rake.
    static GameConfig deals(int count, qint64 fee = 1000)
    {
        GameConfig c = GameConfig::forVariant(Variant::Deals, 2);
        c.deals = count;
        c.entryFee = fee;
        return c;
    }
    // Searches from the newest entry back, so an earlier event of the same name cannot hide the
    // latest one. -2 is no seat, so a missing event fails the comparison with a player.
    int lastTarget(const QString& name) const
    {
        for (qsizetype i = log.size() - 1; i >= 0; --i)
            if (log[i].name == name)
                return log[i].player;
        return -2;
    }
};

TEST_F(Scoring, PublishedDropValues)
{
    EXPECT_EQ(GameConfig::forVariant(Variant::Pool, 2, 101).dropPoints, 20);
    EXPECT_EQ(GameConfig::forVariant(Variant::Pool, 2, 101).middleDropPoints, 40);
    EXPECT_EQ(GameConfig::forVariant(Variant::Pool, 2, 201).dropPoints, 25);
    EXPECT_EQ(GameConfig::forVariant(Variant::Pool, 2, 201).middleDropPoints, 50);
    EXPECT_EQ(GameConfig::forVariant(Variant::Points, 6).fullCount, 80);
}

struct DropCase {
    int limit;
    int drop;
    int middleDrop;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one GameFixture already has.
class PoolDrops : public GameFixture, public ::testing::WithParamInterface<DropCase> {};

// Drops in play: before the first pick, then after one, for each pool limit.
TEST_P(PoolDrops, CountTheVariantsPoints)
{
    const DropCase c = GetParam();
    make(GameConfig::forVariant(Variant::Pool, 4, c.limit), 3);
    startToTurn();
    const int first = dropTurn();
    EXPECT_EQ(game->player(first).points, c.drop);
    // Three players are seated and one has dropped, so two passes give both others a full turn.
    // The next to drop has therefore picked before and pays the middle drop.
    passTurn();
    passTurn();
    const int second = dropTurn();
    EXPECT_EQ(game->player(second).points, c.middleDrop);
    EXPECT_EQ(game->player(second).totalPoints, c.middleDrop);
}

INSTANTIATE_TEST_SUITE_P(Limits, PoolDrops, ::testing::Values(DropCase{101, 20, 40}, DropCase{201, 25, 50}));

TEST_F(Scoring, Pool201KeepsPlayersUntil201)
{
    GameConfig c = pool(2, 201);
    make(c, 2);
    startToTurn();
    // A wrong show costs the full 80 and with two players ends the deal, so three of them by the
    // same seat give 80, 160 and 240. Only the last one passes 201.
    const int a = wrongShow();    // 80
    nextDealToTurn();
    passTurn();
    ASSERT_EQ(game->turnPlayer(), a);
    wrongShow();                  // 160
    EXPECT_FALSE(game->player(a).eliminated);
    nextDealToTurn();
    // wrongShow would charge the other player if the turn were theirs, so the turn is first
    // brought back to a.
    if (game->turnPlayer() != a)
        passTurn();
    wrongShow();                  // 240
    EXPECT_TRUE(game->player(a).eliminated);
    resultOver();
    EXPECT_TRUE(game->finished());
    EXPECT_TRUE(game->player(1 - a).prizeWinner);
}

// Totals run a 80, b 80, a 100, a 180 over four deals. 100 is one short of the limit of 101, so
// the drop in the third deal tests the edge from below.
TEST_F(Scoring, PoolEliminatesAtTheLimitAndPaysThePrize)
{
    make(pool(2), 2);
    startToTurn();
    const int a = wrongShow();  // 80
    EXPECT_EQ(game->player(a).totalPoints, 80);
    nextDealToTurn();
    const int b = wrongShow();  // the next deal starts with the other player
    ASSERT_NE(a, b);
    nextDealToTurn();
    ASSERT_EQ(game->turnPlayer(), a);
    dropTurn();                 // 100: still in
    EXPECT_FALSE(game->player(a).eliminated);
    nextDealToTurn();
    if (game->turnPlayer() != a)
        passTurn();
    wrongShow();                // 180: out
    EXPECT_TRUE(game->player(a).eliminated);
    EXPECT_TRUE(game->rejoinOffers().isEmpty());  // one player left: nothing to rejoin
    resultOver();
    EXPECT_TRUE(game->finished());
    EXPECT_TRUE(game->player(b).prizeWinner);
    const Settlement s = game->settlement();
    EXPECT_EQ(game->prizePool(), 2000);
    EXPECT_EQ(s.rake, 200);
    EXPECT_EQ(s.net[b], 800);
    EXPECT_EQ(s.net[a], -1000);
    // The nets of 800 and -1000 and the rake of 200 cancel out.
    EXPECT_EQ(ledgerSum(), 0);
    const Scoreboard board = game->scoreboard();
    // One row for each deal played, with the scores held as text.
    ASSERT_EQ(board.rows.size(), 4);
    EXPECT_EQ(board.rows[0].scores[a], QStringLiteral("80"));
    EXPECT_EQ(board.rows[0].scores[b], QStringLiteral("0"));
    EXPECT_EQ(board.totals[a], QStringLiteral("180"));
}

TEST_F(Scoring, EliminatedPlayerMayRejoinWhileTheOthersAreLow)
{
    make(pool(4), 3);
    startToTurn();
    const int p = wrongShow();  // 80, play goes on
    const int q = dropTurn();   // 20: one left, who wins
    // The three seats are 0, 1 and 2 and add up to 3, so taking away two of them leaves the third.
    const int r = 3 - p - q;
    nextDealToTurn();
    while (game->turnPlayer() != p)
        passTurn();
    wrongShow();                // 160: out
    // The deal has to end before rejoin offers exist, so q must also drop and leave r alone.
    while (game->turnPlayer() != q)
        passTurn();
    dropTurn();                 // q: a middle drop when it has picked, else a drop
    ASSERT_TRUE(game->player(p).eliminated);
    // q has 20 from the first deal and adds 20 or 40, so high is 40 or 60. Both are under the
    // ceiling of 79 that rejoinCeiling gives for a limit of 101.
    const int high = std::max(game->player(q).totalPoints, game->player(r).totalPoints);
    ASSERT_LE(high, 79);
    EXPECT_EQ(game->rejoinOffers(), QList<int>{p});
    EXPECT_EQ(lastTarget(QStringLiteral("REJOIN_GAME")), p);
    EXPECT_GT(game->rejoinTimeSeconds(), 0);
    EXPECT_FALSE(game->answerRejoin(q, true).ok);
    ASSERT_TRUE(game->answerRejoin(p, true).ok);
    // The first answer uses up the offer, so a second one is refused even from the right player.
    EXPECT_FALSE(game->answerRejoin(p, true).ok);
    EXPECT_FALSE(game->player(p).eliminated);
    EXPECT_TRUE(game->player(p).rejoined);
    // A player who comes back starts one point behind the worst of the others, for example at 61
    // when high is 60.
    EXPECT_EQ(game->player(p).totalPoints, high + 1);
    EXPECT_EQ(events.last(), QStringLiteral("UPDATE_RESULT_TIMER"));
    // Three entry fees plus the fee for rejoining. The same second fee takes the player's net to
    // -2000.
    EXPECT_EQ(game->prizePool(), 4000);
    EXPECT_EQ(game->settlement().net[p], -2000);
    nextDealToTurn();
    EXPECT_EQ(game->player(p).hand.size() + (game->turnPlayer() == p && game->hasPicked() ? 0 : 0), 13);
}

TEST_F(Scoring, RejoinOfferLapses)
{
    make(pool(4), 3);
    startToTurn();
    const int p = wrongShow();
    dropTurn();
    nextDealToTurn();
    while (game->turnPlayer() != p)
        passTurn();
    wrongShow();
    // Leaves one player in the deal, which ends it and opens the offer to p.
    dropTurn();
    ASSERT_FALSE(game->rejoinOffers().isEmpty());
    // Lets the whole answer time run out, after which even a yes from the right player is refused.
    seconds(game->rejoinTimeSeconds());
    EXPECT_FALSE(game->answerRejoin(p, true).ok);
}

TEST_F(Scoring, SplitAcceptedByAllEndsTheGame)
{
    make(pool(2), 2);
    startToTurn();
    const int a = wrongShow();
    const int b = 1 - a;
    const auto offer = game->splitOffer();
    ASSERT_TRUE(offer.has_value());
    ASSERT_EQ(offer->shares.size(), 2);
    // One event for each of the two rows of the offer. Each answer sends both rows again, hence 4
    // after the first yes.
    EXPECT_EQ(count(QStringLiteral("SPLIT")), 2);
    // The prize after rake (1800) shared by points left to the limit: 21 : 101.
    qint64 shareA = 0, shareB = 0;
    // Shares are matched by player, so the test does not depend on their order in the list.
    for (const SplitShare& s : offer->shares)
        (s.player == a ? shareA : shareB) = s.amount;
    // Integer division gives 37800 / 122 = 309, and the other player gets the remaining 1491.
    EXPECT_EQ(shareA, 1800 * 21 / 122);
    EXPECT_EQ(shareA + shareB, 1800);
    ASSERT_TRUE(game->answerSplit(a, true).ok);
    EXPECT_EQ(count(QStringLiteral("SPLIT")), 4);  // every row sees the new answer
    EXPECT_FALSE(game->finished());
    ASSERT_TRUE(game->answerSplit(b, true).ok);
    // The last yes ends the game at once, with no resultOver needed.
    EXPECT_TRUE(game->finished());
    EXPECT_EQ(events.last(), QStringLiteral("GAME_END"));
    const Settlement s = game->settlement();
    EXPECT_EQ(s.net[a], shareA - 1000);
    EXPECT_EQ(s.net[b], shareB - 1000);
    EXPECT_EQ(s.rake, 200);
    EXPECT_EQ(ledgerSum(), 0);
}

TEST_F(Scoring, SplitDeclinedPlaysOn)
{
    make(pool(2), 2);
    startToTurn();
    const int a = wrongShow();
    // One refusal withdraws the offer for everybody, so the later yes from a is refused and the
    // next deal starts as usual.
    ASSERT_TRUE(game->answerSplit(1 - a, false).ok);
    EXPECT_FALSE(game->splitOffer().has_value());
    EXPECT_FALSE(game->answerSplit(a, true).ok);
    nextDealToTurn();
    EXPECT_EQ(game->round(), 2);
    EXPECT_EQ(game->gameEnum(), QStringLiteral("PLAYER_TURN"));
}

TEST_F(Scoring, DealsLowestTotalWins)
{
    make(deals(2), 2);
    startToTurn();
    const int a = wrongShow();   // 80
    nextDealToTurn();
    const int b = dropTurn();    // 20
    ASSERT_NE(a, b);
    resultOver();
    EXPECT_TRUE(game->finished());
    EXPECT_TRUE(game->player(b).prizeWinner);
    EXPECT_FALSE(game->player(a).prizeWinner);
    EXPECT_EQ(game->settlement().net[b], 1000);
    EXPECT_EQ(ledgerSum(), 0);
}

// Both stand at 20 after the two agreed deals, so a third is played. There a drops again and ends
// at 40 against 20.
TEST_F(Scoring, DealsTieIsBrokenByAnotherDeal)
{
    make(deals(2), 2);
    startToTurn();
    const int a = dropTurn();    // 20
    nextDealToTurn();
    const int b = dropTurn();    // 20: level
    ASSERT_NE(a, b);
    nextDealToTurn();
    EXPECT_FALSE(game->finished());
    EXPECT_EQ(game->round(), 3);
    ASSERT_EQ(game->turnPlayer(), a);
    dropTurn();
    resultOver();
    EXPECT_TRUE(game->finished());
    EXPECT_TRUE(game->player(b).prizeWinner);
}

TEST_F(Scoring, LastPlayerStandingInAPoolTakesThePrize)
{
    make(pool(2), 2);
    startToTurn();
    const int a = game->turnPlayer();
    // Leaving a game of two leaves one player, who wins without anyone reaching the limit.
    ASSERT_TRUE(game->leave(a).ok);
    resultOver();
    EXPECT_TRUE(game->finished());
    EXPECT_TRUE(game->player(1 - a).prizeWinner);
    EXPECT_EQ(ledgerSum(), 0);
}

}  // namespace

#include "house/rules/PoolOffers.h"

namespace {

TEST(PoolSplit, SharesFollowPointsLeftAndSumToThePrize)
{
    // Points left: 51, 31, 1 of 101; 1000 does not divide evenly.
    const QList<PoolStanding> standings = {{0, 50}, {1, 70}, {2, 100}};
    // The points left add up to 83. The shares round down to 373 and 12, and the player with 50
    // points gets the other 615, one more than the 614 that rounding down would give.
    const SplitOffer offer = PoolOffers::split(standings, 101, 1000, 8);
    ASSERT_EQ(offer.shares.size(), 3);
    EXPECT_EQ(offer.timeSeconds, 8);
    EXPECT_EQ(offer.shares[1].amount, 1000 * 31 / 83);
    EXPECT_EQ(offer.shares[2].amount, 1000 * 1 / 83);
    EXPECT_EQ(offer.shares[0].amount + offer.shares[1].amount + offer.shares[2].amount, 1000);
    EXPECT_EQ(offer.shares[0].amount, 1000 - 1000 * 31 / 83 - 1000 / 83);  // the remainder goes to the leader
}

// With the other player at 0 both times, a single point decides: 51 of 101 opens the split and 50
// does not. One player or four are refused however high the totals are.
TEST(PoolSplit, OfferedToTwoOrThreeOnceTheLeaderIsHalfWay)
{
    EXPECT_TRUE(PoolOffers::splitAllowed({{0, 51}, {1, 0}}, 101));
    EXPECT_FALSE(PoolOffers::splitAllowed({{0, 50}, {1, 0}}, 101));
    EXPECT_FALSE(PoolOffers::splitAllowed({{0, 90}}, 101));
    EXPECT_FALSE(PoolOffers::splitAllowed({{0, 90}, {1, 90}, {2, 90}, {3, 90}}, 101));
    EXPECT_EQ(PoolOffers::rejoinCeiling(101), 79);
    EXPECT_EQ(PoolOffers::rejoinCeiling(201), 174);
}

}  // namespace
