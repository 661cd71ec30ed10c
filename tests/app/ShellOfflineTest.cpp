// The shell with no server to reach: "Play as guest" fails in transport, the
// player is told so and stays on the sign-in screen; nothing connects.
#include "app/LiveClient.h"
#include "app/ShellSession.h"
#include "screens/lobby/LobbyView.h"
#include "shell/AlerPopUp.h"
#include "table/GameTableEventHandler.h"
#include "foundation/CacheMemory.h"
#include "foundation/DeploymentSettings.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "tests/support/ManualFrames.h"
#include "tests/support/RecordingSoundPlayer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

// A loopback port nobody listens on.
quint16 closedPort()
{
    // Port 0 asks the system for any free port. Once the probe closes, the number has no listener,
    // so a connection to it fails without leaving the machine.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

class ShellOffline : public ::testing::Test
{
protected:
    test::ManualFrames frames;
    std::unique_ptr<ShellSession> session;

    void SetUp() override
    {
        DeploymentSettings settings;
        const quint16 port = closedPort();
        // Both the HTTP address and the game port point at the closed port, so sign-in and game
        // connection alike would fail in transport.
        settings.api = QStringLiteral("https://127.0.0.1:%1/").arg(port);
        settings.port = port;
        settings.zonePassword = QStringLiteral("unused");
        DeploymentSettings::setCurrent(settings);
        CacheMemory::resetForTest();
        // The session takes over these layers. The memory store starts out empty, so there is no
        // saved token and start() ends on the sign-in screen.
        ShellSession::Layers layers;
        layers.store = std::make_unique<MemorySettingsStore>();
        layers.sounds = std::make_unique<test::RecordingSoundFactory>();
        session = std::make_unique<ShellSession>(frames.loop, std::move(layers));
    }
    void TearDown() override
    {
        // Destroyed before the settings are put back, so the session sees one set of settings for
        // its whole life.
        session.reset();
        DeploymentSettings::setCurrent(DeploymentSettings{});
    }

    // Lets the Qt event loop deliver network results and then steps the manual frames, over and
    // over, until done() holds or 10 seconds of real time have passed. A timeout returns false
    // instead of hanging the test.
    bool pump(const std::function<bool()>& done)
    {
        QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired()) {
            QEventLoop wait;
            // Limits each nested loop to about 2 ms, so the frames keep moving even when no
            // network event comes.
            QTimer::singleShot(2, &wait, &QEventLoop::quit);
            wait.exec();
            frames.step();
        }
        return done();
    }
    UIManager& ui() { return session->client().ui(); }
};

TEST_F(ShellOffline, AFailedGuestSignInIsToldAndCanBeTriedAgain)
{
    session->start();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView); })) << "no token: the splash ends on sign-in";
    session->playAsGuest();
    ASSERT_TRUE(pump([&] { return ui().isAlertShowing(); }));
    EXPECT_EQ(ui().alertPopUp().descriptionText(), QStringLiteral("Could not sign in. Check your connection and try again."));
    EXPECT_FALSE(ui().isLoaderShowing()) << "the loader goes with the failed call";
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    EXPECT_EQ(session->client().server().connectAttempts(), 0);
    EXPECT_TRUE(ui().isScreenShowing(Screens::loginView));

    // The first alert has to be gone before the second attempt, or the wait further down would be
    // met at once by the old one.
    ui().alertPopUp().OnAccept();
    frames.advance(1.0);
    EXPECT_FALSE(ui().isAlertShowing());
    session->playAsGuest();
    ASSERT_TRUE(pump([&] { return ui().isAlertShowing(); }));
    EXPECT_TRUE(ui().isScreenShowing(Screens::loginView));
}

TEST_F(ShellOffline, TheLobbyButtonsDoNothingWhileTheLobbyIsHidden)
{
    // start() is not called here, so the lobby was never shown. The handlers are called directly,
    // and each must return without opening a screen, a loader or an alert.
    LobbyView& lobby = session->lobby();
    lobby.pointRummyBtn();
    lobby.privateTableBtn();
    lobby.FetchOnGoingGameList();
    EXPECT_FALSE(ui().isScreenShowing(Screens::pointRummyView));
    EXPECT_FALSE(ui().isScreenShowing(Screens::privateTableView));
    EXPECT_FALSE(lobby.isPrivateTable());
    EXPECT_FALSE(ui().isLoaderShowing());
    EXPECT_FALSE(ui().isAlertShowing());
}

// The end of a Pool game: the table waits for the server's removal, whose message
// leaves for the lobby when answered; without a removal it leaves by itself.
TEST_F(ShellOffline, APoolGameEndWaitsForTheRemovalAndLeavesWithoutOne)
{
    QFile file(QStringLiteral(RUMMY_SOURCE_DIR "/tests/fixtures/table/game-end.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonObject end = QJsonDocument::fromJson(file.readAll()).object();
    // toObject() gives copies, so the changed game has to be written back into data, and data into
    // end. Without those two steps the event would still carry the fixture's own game type.
    QJsonObject data = end.value(QStringLiteral("data")).toObject();
    QJsonObject game = data.value(QStringLiteral("gameModel")).toObject();
    game[QStringLiteral("game_sub_type")] = QStringLiteral("Pool");
    game[QStringLiteral("pool_game_type")] = QStringLiteral("101");
    data[QStringLiteral("gameModel")] = game;
    end[QStringLiteral("data")] = data;
    // Hands the event to the table as compact JSON bytes, through its packet handler.
    const auto feed = [&](const QJsonObject& event) {
        session->client().table().onGamePlayEventPacket(QJsonDocument(event).toJson(QJsonDocument::Compact));
    };
    // Both rounds run on one session, so each has to set up the running table and the game room
    // again.
    for (const bool removalComes : {true, false}) {
        SCOPED_TRACE(removalComes ? "with the removal" : "without a removal");
        // Takes the id from the fixture so that the events belong to the running table. Leaving
        // empties it, as checked at the end of the round, so it is set each time.
        CacheMemory::RunningTableId = data.value(QStringLiteral("id")).toString();
        ui().showScreen(Screens::gameRoom);
        feed(end);
        // 4.5 seconds is still inside the wait: the round without a removal leaves between 4.5 and
        // 5.5 seconds after the game end.
        frames.advance(4.5);
        EXPECT_TRUE(ui().isScreenShowing(Screens::gameRoom)) << "the removal is waited for";
        if (removalComes) {
            // Built from the same game-end event with only the type and the message changed, so it
            // names the same table.
            QJsonObject removed = end;
            removed[QStringLiteral("eventType")] = QStringLiteral("PLAYER_REMOVED");
            removed[QStringLiteral("message")] = QStringLiteral("Game over. Meera won the game");
            feed(removed);
            // This makes 7.5 seconds since the game end, well past the 5.5 by which the other
            // round has left. The table still showing proves that the removal holds back the
            // automatic leave until the message is answered.
            frames.advance(3);
            ASSERT_TRUE(ui().isAlertShowing());
            EXPECT_EQ(ui().alertPopUp().descriptionText(), QStringLiteral("Game over. Meera won the game"));
            EXPECT_TRUE(ui().isScreenShowing(Screens::gameRoom)) << "the message is read at the table";
            ui().alertPopUp().OnAccept();
            frames.advance(1);
        } else {
            // 4.5 + 1 = 5.5 seconds without a removal, by when the table has left for the lobby
            // unasked.
            frames.advance(1);
        }
        EXPECT_TRUE(ui().isScreenShowing(Screens::lobbyView));
        EXPECT_TRUE(CacheMemory::RunningTableId.isEmpty());
        // One more second lets whatever the change to the lobby started run on before the next
        // round shows the game room.
        frames.advance(1);
    }
}

} // namespace
