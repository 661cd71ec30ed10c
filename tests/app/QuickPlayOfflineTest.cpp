// Quick play with no server to reach: the guest sign-in fails in transport,
// the player is told so and can try again; nothing connects meanwhile.
#include "app/QuickPlay.h"
#include "app/QuickPlaySession.h"
#include "app/LiveClient.h"
#include "foundation/CacheMemory.h"
#include "foundation/DeploymentSettings.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/settings/MemorySettingsStore.h"
#include "tests/support/ManualFrames.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rummy;
using Phase = QuickPlay::Phase;

namespace {

// A loopback port nobody listens on.
quint16 closedPort()
{
    // Listening on port 0 makes the system pick a free port. Closing the probe gives it up again,
    // so the number returned has no listener behind it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

class QuickPlayOffline : public ::testing::Test
{
protected:
    test::ManualFrames frames;
    std::unique_ptr<QuickPlaySession> session;

    void SetUp() override
    {
        DeploymentSettings settings;
        const quint16 port = closedPort();
        // The same closed port serves as the HTTP address and as the game port, so neither kind of
        // connection finds a listener.
        settings.api = QStringLiteral("https://127.0.0.1:%1/").arg(port);
        settings.port = port;
        settings.zonePassword = QStringLiteral("unused");
        DeploymentSettings::setCurrent(settings);
        CacheMemory::resetForTest();
        // The settings and the cleared cache are in place before the session is built, so nothing
        // from an earlier test is there when it starts.
        session = std::make_unique<QuickPlaySession>(frames.loop, std::make_unique<MemorySettingsStore>());
    }
    void TearDown() override
    {
        // The session goes first, so it never lives on under the default settings restored on the
        // next line.
        session.reset();
        DeploymentSettings::setCurrent(DeploymentSettings{});
    }

    // Alternates real time with hand-driven frames until done() holds: network replies arrive
    // through the Qt event loop, while frames move only on step(). After 10 seconds it gives up,
    // and the last done() call decides the result.
    bool pump(const std::function<bool()>& done)
    {
        QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired()) {
            QEventLoop wait;
            // The 2 ms timer is what ends this nested loop; without it exec() would not return.
            QTimer::singleShot(2, &wait, &QEventLoop::quit);
            wait.exec();
            frames.step();
        }
        return done();
    }
    QuickPlay& quickPlay() { return session->quickPlay(); }
    AppUiServices& ui() { return session->client().ui(); }
};

TEST_F(QuickPlayOffline, AFailedGuestSignInIsToldAndCanBeTriedAgain)
{
    quickPlay().start();
    EXPECT_EQ(quickPlay().phase(), Phase::SigningIn);
    EXPECT_FALSE(quickPlay().canRetry());
    ASSERT_TRUE(pump([&] { return quickPlay().phase() == Phase::Failed; }));
    EXPECT_TRUE(quickPlay().canRetry());
    EXPECT_FALSE(quickPlay().canPlayAgain());
    EXPECT_EQ(quickPlay().connection(), QStringLiteral("Not connected"));
    ASSERT_TRUE(ui().isAlertShowing());
    EXPECT_EQ(ui().alertMessage(), QStringLiteral("Could not sign in. Check your connection and try again."));
    EXPECT_FALSE(ui().isLoaderShowing()) << "the loader goes with the failed call";
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    // No connection attempt was counted, so the failed sign-in ended the run before the game
    // server was tried.
    EXPECT_EQ(session->client().server().connectAttempts(), 0);

    // The first alert is answered before the retry, so the alert checked at the end belongs to the
    // second failure.
    ui().accept();
    quickPlay().retry();
    EXPECT_EQ(quickPlay().phase(), Phase::SigningIn);
    ASSERT_TRUE(pump([&] { return quickPlay().phase() == Phase::Failed; }));
    EXPECT_TRUE(ui().isAlertShowing());
}

TEST_F(QuickPlayOffline, PlayAgainDoesNothingBeforeADealEnded)
{
    quickPlay().playAgain();
    EXPECT_EQ(quickPlay().phase(), Phase::Idle);
    EXPECT_FALSE(ui().isAlertShowing());
}

} // namespace
