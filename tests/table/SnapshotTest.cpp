// The snapshot records, their lookups and the table's text rules.
#include "TableFixture.h"
#include "table/TableText.h"

using namespace rummy;
using namespace rummy::test;

namespace {

// Turns the edited event back into compact JSON text and parses that, so a test's changes to the
// object pass through the same parsing as a whole reply. A failed parse or a reply without data
// records a test failure but does not stop the test; the caller then gets a default-constructed
// snapshot instead of a dereferenced empty value.
GameTableResponse parseData(const QJsonObject& event)
{
    const auto reply = json::parse<GameTableReply>(QJsonDocument(event).toJson(QJsonDocument::Compact));
    EXPECT_TRUE(reply && reply->data);
    return reply && reply->data ? *reply->data : GameTableResponse{};
}

} // namespace

TEST(SnapshotTest, FullSixSeatSnapshotParsesEveryRecord)
{
    const GameTableResponse s = parseData(loadFixture(QStringLiteral("own-turn-14.json")));
    EXPECT_EQ(s.id, kTableId);
    ASSERT_EQ(s.chairListModel.chairModels.size(), 6);
    ASSERT_TRUE(s.liveGameModel);
    EXPECT_EQ(s.liveGameModel->playerModels.size(), 6);
    EXPECT_EQ(s.liveGameModel->gameEnum, QStringLiteral("PLAYER_TURN"));
    EXPECT_EQ(s.liveGameModel->elapsed(), 9);
    ASSERT_TRUE(s.cards());
    EXPECT_EQ(s.cards()->openDeckCardList.size(), 12);
    ASSERT_TRUE(s.cards()->cutJoker);
    EXPECT_TRUE(s.cards()->cutJoker->cutJoker);
    ASSERT_TRUE(s.cards()->declared);
    // The declared record is present while its card is not, so code reading the card has to check
    // both levels.
    EXPECT_FALSE(s.cards()->declared->cardModel); // null card
    EXPECT_EQ(s.GetPlayer(kOwnToken)->inHandCardList.size(), 14);
}

TEST(SnapshotTest, WaitingTableHasNoGameLookups)
{
    const GameTableResponse s = parseData(loadFixture(QStringLiteral("waiting-for-player.json")));
    EXPECT_FALSE(s.liveGameModel);
    EXPECT_EQ(s.GetPlayer(kOwnToken), nullptr);
    EXPECT_EQ(s.GetCutForSeatWinner(), nullptr);
    EXPECT_EQ(s.GetTurnPlayer(), nullptr);
    EXPECT_FALSE(s.selfWinner(kOwnToken));
    // The seats are kept apart from the live game, so this lookup still finds the player when the
    // lookups above have nothing to search.
    EXPECT_NE(s.GetPlayerFromChair(kOwnToken), nullptr);
    EXPECT_EQ(s.cards(), nullptr);
}

TEST(SnapshotTest, SeatWithoutUserRecordIsSkipped)
{
    QJsonObject e = loadFixture(QStringLiteral("dealing.json"));
    // The user record goes from both lists because GetPlayerFromChair searches the chairs and
    // GetPlayer the live game; leaving one in place would let that lookup still match.
    removeAt(e, QStringLiteral("data/chairListModel/chairModels/1/playerModel/userModel"));
    removeAt(e, QStringLiteral("data/liveGameModel/playerModels/1/userModel"));
    const GameTableResponse s = parseData(e);
    EXPECT_EQ(s.GetPlayerFromChair(kOwnToken), nullptr);
    EXPECT_EQ(s.GetCutForSeatCard(kOwnToken), nullptr);
    EXPECT_EQ(s.GetPlayer(kOwnToken), nullptr);
    EXPECT_EQ(s.chairListModel.chairModels[1].seated(), nullptr);
    EXPECT_EQ(s.GetPlayer(QString()), nullptr); // an empty token never matches
}

TEST(SnapshotTest, FirstTurnPlayerInListOrderWins)
{
    QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
    // Sets the flag on entry 0 without clearing it anywhere else, so a later entry that also has
    // the turn must lose to this one.
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/0/turn"), true);
    const GameTableResponse s = parseData(e);
    ASSERT_TRUE(s.GetTurnPlayer());
    EXPECT_TRUE(s.GetTurnPlayer()->hasAuthToken(kPlayer0Token));
}

TEST(SnapshotTest, CutForSeatCardOfSeatedPlayerWithoutOne)
{
    QJsonObject e = loadFixture(QStringLiteral("toss.json"));
    // The seat keeps its user record, so the null below comes from the missing card and not from
    // an unknown player.
    removeAt(e, QStringLiteral("data/chairListModel/chairModels/1/playerModel/cutForSeatCard"));
    const GameTableResponse s = parseData(e);
    EXPECT_EQ(s.GetCutForSeatCard(kOwnToken), nullptr);
    ASSERT_NE(s.GetCutForSeatCard(kPlayer0Token), nullptr);
    EXPECT_EQ(TableText::faceName(*s.GetCutForSeatCard(kPlayer0Token)), QStringLiteral("DIAMOND_3"));
    ASSERT_TRUE(s.GetCutForSeatWinner());
    EXPECT_TRUE(s.GetCutForSeatWinner()->hasAuthToken(kPlayer0Token));
}

TEST(SnapshotTest, SelfWinnerNeedsTheOwnPrizeWinner)
{
    QJsonObject e = loadFixture(QStringLiteral("game-end.json"));
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/0/prizeWinner"), true);
    EXPECT_FALSE(parseData(e).selfWinner(kOwnToken));
    // Entry 0 keeps its flag, so two players are now prize winners and the answer still turns true
    // for the own token.
    setAt(e, QStringLiteral("data/liveGameModel/playerModels/1/prizeWinner"), true);
    EXPECT_TRUE(parseData(e).selfWinner(kOwnToken));
}

TEST(TableTextTest, NameAndIdCutsAtTheirBoundaries)
{
    struct Case
    {
        QString in;
        QString out;
    };
    // Seven characters stay whole; at eight, the first six are kept and ".." is added. An empty
    // name stays empty.
    for (const Case& c : {Case{QStringLiteral("abcdefg"), QStringLiteral("abcdefg")},
                          Case{QStringLiteral("abcdefgh"), QStringLiteral("abcdef..")},
                          Case{QString(), QString()}})
        EXPECT_EQ(TableText::seatName(c.in), c.out) << c.in.toStdString();

    // "id-round" of 20 characters is shown whole; of 21 it is cut.
    EXPECT_EQ(TableText::tableIdText(QStringLiteral("ABCDEFGHIJKLMNOPQ"), 12), QStringLiteral("#ABCDEFGHIJKLMNOPQ-12"));
    // 18 letters plus "-12" make 21, so the first two characters and the last six, "PQR-12",
    // remain around the dots. The leading "#" is not part of the count.
    EXPECT_EQ(TableText::tableIdText(QStringLiteral("ABCDEFGHIJKLMNOPQR"), 12), QStringLiteral("#AB..PQR-12"));
    EXPECT_EQ(TableText::tableIdText(kTableId, 3), QStringLiteral("#T1029384756-3"));
}

