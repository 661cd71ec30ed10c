// The joining flow of BaseView: public join with the location step, the join
// replies, private tables, and the seat request.
#include "SessionFixture.h"

#include "session/BaseView.h"
#include "session/LocationCheck.h"

using namespace rummy;
using namespace rummy::test;

namespace {

// Replaces the device's location service so that a test decides when a position exists and when
// the check ends. Nothing happens by itself: fetchLocation only counts and does not set
// coordinates.
class FakeLocation : public LocationCheck {
public:
    bool coordinates = false;
    int fetches = 0;
    // Holds the callback of the last check asked for. It is empty until then, so testing it as a
    // bool tells whether a check was started, and calling it ends the check. It takes no argument,
    // so the caller learns no verdict.
    std::function<void()> pending;
    bool hasCoordinates() const override { return coordinates; }
    void fetchLocation() override { ++fetches; }
    void postLocationCheck(std::function<void()> done) override { pending = std::move(done); }
};

class JoinFlow : public SessionFixture {
protected:
    void SetUp() override
    {
        // The base fixture must be set up first, because the hooks below are placed on sm. They
        // are in place before the connection is made.
        SessionFixture::SetUp();
        LocationCheck::setInstance(&location);
        sm->hooks.onPlayGame = [this] { ++playGames; };
        sm->hooks.resetCardSlots = [this] { ++slotResets; };
        connectLoggedIn();
    }
    void TearDown() override
    {
        // The fake is a member of this fixture, so the global pointer to it is cleared before the
        // fixture is destroyed.
        LocationCheck::setInstance(nullptr);
        SessionFixture::TearDown();
    }
    // A game record with only an id and a type, the type being what decides whether the location
    // step applies.
    GameListModel game(const char* id, const QString& type)
    {
        GameListModel m;
        m.id = QString::fromLatin1(id);
        m.game_type = type;
        return m;
    }
    sfs2x::SfsObject lastJoin()
    {
        // Waits for a join request to reach the peer. It returns at once if an earlier one is
        // already there, so a test that sends a second join must wait for the count itself.
        pump([&] { return requests("JOIN_TABLE") > 0; }, 2000);
        return lastParams("JOIN_TABLE");
    }

    FakeLocation location;
    BaseView view;
    int playGames = 0;
    int slotResets = 0;
};

}  // namespace

TEST_F(JoinFlow, PracticeJoinsAtOnce)
{
    const GameListModel m = game("g1", "Practice");
    view.JoinTable(&m, {}, {});
    const auto join = lastJoin();
    EXPECT_EQ(join.getText("game_id"), QStringLiteral("g1"));
    EXPECT_FALSE(join.contains("table_id"));
    EXPECT_EQ(playGames, 1);
    // The fake has no coordinates here, so any location step for a practice game would have shown
    // up as a fetch.
    EXPECT_EQ(location.fetches, 0);
}

TEST_F(JoinFlow, CashJoinWaitsForTheLocationCheckWhateverItsAnswer)
{
    GameListModel m = game("g2", "Cash");
    view.JoinTable(&m, {}, {});  // no position yet: ask for it and stop
    EXPECT_EQ(location.fetches, 1);
    EXPECT_FALSE(location.pending);
    // Gives a request sent by mistake time to arrive, since a count of 0 read straight away would
    // prove nothing.
    settle(50);
    EXPECT_EQ(requests("JOIN_TABLE"), 0);

    location.coordinates = true;
    view.JoinTable(&m, {}, {});
    ASSERT_TRUE(location.pending);
    // The view was given a pointer to this record. The request must still carry g2, so the id has
    // to be taken before the wait and not read from the record afterwards.
    m.id = QStringLiteral("changed");  // the row may be rebuilt meanwhile
    settle(50);
    EXPECT_EQ(requests("JOIN_TABLE"), 0);
    location.pending();
    EXPECT_EQ(lastJoin().getText("game_id"), QStringLiteral("g2"));
    // Two presses count as one play: the first stopped at the missing position and did not reach
    // the hook.
    EXPECT_EQ(playGames, 1);
}

TEST_F(JoinFlow, WithoutRecordTableIdThenGameIdElseAnAlert)
{
    // Both ids are given and the table id wins, so g5 must not appear in the request.
    view.JoinTable(nullptr, "t5", "g5");
    auto join = lastJoin();
    EXPECT_EQ(join.getText("table_id"), QStringLiteral("t5"));
    EXPECT_FALSE(join.contains("game_id"));
    view.JoinTable(nullptr, {}, "g6");
    ASSERT_TRUE(pump([&] { return requests("JOIN_TABLE") == 2; }));
    join = lastParams("JOIN_TABLE");
    EXPECT_EQ(join.getText("game_id"), QStringLiteral("g6"));
    EXPECT_FALSE(join.contains("table_id"));
    view.PlayGame(nullptr, {}, {});
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Invalid join request, please rejoin new game"));
    // None of the three calls had a game record, and the play hook did not run for any of them.
    EXPECT_EQ(playGames, 0);
}

TEST_F(JoinFlow, ValidJoinReplySeatsThePlayerAndASecondReplySeatsAgain)
{
    ui.showing.insert(Screens::lobbyView);
    ui.showLoader("Connecting");
    view.JoinTable(nullptr, {}, "g1");
    // The reply goes straight to the handler. A valid one closes the loader, swaps the lobby for
    // the game room, stores the table id and then asks for a seat with it.
    sm->OnExtensionResponseHandler(reply("JOIN_TABLE", validPacket("\"t77\"")));
    EXPECT_FALSE(ui.isLoaderShowing());
    EXPECT_FALSE(ui.showing.contains(Screens::lobbyView));
    EXPECT_TRUE(ui.showing.contains(Screens::gameRoom));
    EXPECT_EQ(CacheMemory::RunningTableId, QStringLiteral("t77"));
    ASSERT_TRUE(pump([&] { return requests("GAME_PLAY_EVENT") == 1; }));
    auto seat = lastParams("GAME_PLAY_EVENT");
    EXPECT_EQ(seat.getText("table_id"), QStringLiteral("t77"));
    EXPECT_EQ(seat.getText("table_event_type"), QStringLiteral("PLAYER_TAKE_SEAT"));

    // No new join was made. The callback of the first one is still in place, so this reply takes a
    // seat at t78 as well.
    sm->OnExtensionResponseHandler(reply("JOIN_TABLE", validPacket("\"t78\"")));  // pushed by the server
    ASSERT_TRUE(pump([&] { return requests("GAME_PLAY_EVENT") == 2; }));
    EXPECT_EQ(lastParams("GAME_PLAY_EVENT").getText("table_id"), QStringLiteral("t78"));
}

// A "valid" reply naming no table seats nobody and says so: the server's message, or
// the client's own when the server gave none.
TEST_F(JoinFlow, ValidRepliesWithoutATableIdSeatNobodyAndTellThePlayer)
{
    ui.showing.insert(Screens::lobbyView);
    view.JoinTable(nullptr, {}, "g1");
    // The three replies cover three ways of naming no table: null, an empty string and an empty
    // object. The last has a message of one space, which counts as no message, so the client's own
    // text is shown.
    sm->OnExtensionResponseHandler(reply("JOIN_TABLE", validPacket("null", "valid", "")));
    view.JoinPrivateTableResponseHandler("CODE1");
    sm->OnExtensionResponseHandler(reply("JOIN_PRIVATE_TABLE", validPacket("\"\"", "valid", "No such table code")));
    view.CreatePrivateTableResponseHandler("g3");
    sm->OnExtensionResponseHandler(reply("CREATE_PRIVATE_TABLE", validPacket("{}", "valid", " ")));
    settle(50);
    EXPECT_TRUE(ui.showing.contains(Screens::lobbyView));
    EXPECT_FALSE(ui.showing.contains(Screens::gameRoom));
    EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
    EXPECT_EQ(requests("GAME_PLAY_EVENT"), 0);
    // Every alert is compared in order, because looking only at the current one would hide a
    // missing earlier message.
    QStringList said;
    for (const auto& a : ui.alerts)
        said << a.message;
    EXPECT_EQ(said, (QStringList{"Could not join the table. Please try again.", "No such table code",
                                 "Could not join the table. Please try again."}));
}

TEST_F(JoinFlow, FailedJoinAlertReturnsFromTheGameRoomOnOk)
{
    ui.showing.insert(Screens::gameRoom);  // a re-join after a reconnection
    view.JoinTable(nullptr, "t1", {});
    sm->OnExtensionResponseHandler(reply("JOIN_TABLE", validPacket("null", "invalid", "Table is full")));
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Table is full"));
    EXPECT_EQ(ui.alert->acceptTitle, QStringLiteral("Ok"));
    EXPECT_FALSE(ui.alert->hasRejectButton());
    EXPECT_TRUE(ui.showing.contains(Screens::gameRoom));
    // The room stays until Ok is pressed. Only then are the card slots reset and the lobby shown.
    ui.pressAccept();
    EXPECT_EQ(slotResets, 1);
    EXPECT_FALSE(ui.showing.contains(Screens::gameRoom));
    EXPECT_TRUE(ui.showing.contains(Screens::lobbyView));

    // From the lobby the same alert's Ok changes nothing.
    view.JoinTable(nullptr, "t1", {});
    sm->OnExtensionResponseHandler(reply("JOIN_TABLE", validPacket("null", "invalid", "Table is full")));
    ui.pressAccept();
    // The game room is no longer showing, so the same Ok leaves the count at 1 from the first
    // alert.
    EXPECT_EQ(slotResets, 1);
}

TEST_F(JoinFlow, PrivateTables)
{
    ui.showing.insert(Screens::lobbyView);
    view.CreatePrivateTableResponseHandler("g9");
    sm->OnExtensionResponseHandler(
        reply("CREATE_PRIVATE_TABLE", validPacket(R"({"privateTableId":"P123","userAuthToken":"host-tok"})")));
    EXPECT_EQ(CacheMemory::privateTableCode, QStringLiteral("P123"));
    EXPECT_EQ(CacheMemory::privateTableHostAuthToken, QStringLiteral("host-tok"));
    // The create reply carries an object, and its privateTableId serves both as the code to share
    // and as the running table for the seat request.
    EXPECT_EQ(CacheMemory::RunningTableId, QStringLiteral("P123"));
    EXPECT_TRUE(ui.showing.contains(Screens::gameRoom));
    ASSERT_TRUE(pump([&] { return requests("GAME_PLAY_EVENT") == 1; }));
    EXPECT_EQ(lastParams("GAME_PLAY_EVENT").getText("table_id"), QStringLiteral("P123"));

    view.CreatePrivateTableResponseHandler("g9");
    sm->OnExtensionResponseHandler(reply("CREATE_PRIVATE_TABLE", validPacket("null", "invalid", "Not enough coins")));
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Not enough coins"));

    ui.pressAccept();
    view.JoinPrivateTableResponseHandler("P999");
    sm->OnExtensionResponseHandler(reply("JOIN_PRIVATE_TABLE", validPacket("null", "invalid", "Invalid code")));
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->message, QStringLiteral("Invalid code"));
    ui.pressAccept();
    EXPECT_TRUE(ui.showing.contains(Screens::gameRoom));  // no action on Ok

    // The callback outlives the refused reply, so a valid one arriving later still joins P999
    // without a new request.
    sm->OnExtensionResponseHandler(reply("JOIN_PRIVATE_TABLE", validPacket("\"P999\"")));
    EXPECT_EQ(CacheMemory::RunningTableId, QStringLiteral("P999"));
}

TEST_F(JoinFlow, DeactivateSubGameViewPlaysTheExitOfShowingPanelsOnly)
{
    ui.showing = {Screens::poolRummyView, Screens::privateTableView, Screens::lobbyView};
    // Calls recorded while connecting are cleared, so the list holds only what the next line
    // causes. The lobby is showing too but is not a sub-game panel, so it gets no exit.
    ui.calls.clear();
    view.DeactivateSubGameView();
    EXPECT_EQ(ui.calls, (QStringList{"exit poolRummyView", "exit privateTableView"}));
}
