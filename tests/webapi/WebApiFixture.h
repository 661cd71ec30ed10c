/*
 * Gives each web API test its own client, wired to a loopback server and to fakes that record what
 * the client does to the screens. SetUp installs the settings store and HTTP client as
 * process-wide instances and then builds the APIManager; TearDown undoes this. Tests route replies
 * on the server, start a task through run() or runAll(), and check the recorded calls and
 * requests. Time moves only while runUntil() steps the frame loop, so nothing progresses between
 * those calls.
 */
#pragma once
// A fresh client per test: manual clock and frame loop, recording UI services,
// an in-memory settings store, the real Qt HTTP client and a loopback server
// standing in for the web API.
#include "LoopbackHttpServer.h"
#include "RecordingUiServices.h"

#include "foundation/CacheMemory.h"
#include "foundation/DeploymentSettings.h"
#include "foundation/StoredSettingsManager.h"
#include "platform/FrameLoop.h"
#include "platform/http/QtHttpClient.h"
#include "platform/settings/MemorySettingsStore.h"
#include "webapi/APIManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace rummy::test {

// The test sets otp and google as the player's input, while texts collects each message in order.
struct FakeVerificationPopUp : VerificationPopUp
{
    QStringList texts;
    QString otp;
    bool google = false;
    void setMessageText(const QString& text) override { texts << text; }
    QString otpFieldText() const override { return otp; }
    bool isGoogleSignIn() const override { return google; }
};

struct FakeAddCash : AddCashForm
{
    QString amount, bonus;
    QString amountText() const override { return amount; }
    QString bonusCodeText() const override { return bonus; }
};

struct FakeWebPage : InAppWebPage
{
    QList<std::pair<QString, QString>> opened;
    void open(const QString& title, const QString& url) override { opened.append({title, url}); }
};

struct FakeLobbyHeader : LobbyHeader
{
    int updates = 0;
    void UpdateHeader() override { ++updates; }
};

struct FakeScreenManager : ScreenManagerHooks
{
    int lobbyHandOvers = 0;
    int upgradePanels = 0;
    void EnableLobby() override { ++lobbyHandOvers; }
    void ShowUpgradePanel() override { ++upgradePanels; }
};

// Keeps each reply whole, so a test can check both how often the panel was called and what it was
// given.
struct FakeGameHistory : GameHistoryList
{
    QList<Response<QList<GameHistoryModel>>> replies;
    void SetGameInfo(const Response<QList<GameHistoryModel>>& r) override { replies << r; }
};

struct FakeHostedGames : HostedGamesPanel
{
    QList<Response<QList<HostedGameDetailsModel>>> replies;
    void SetGameInfo(const Response<QList<HostedGameDetailsModel>>& r) override { replies << r; }
};

// Not wired into the fixture's screens; a test that needs a picture target creates its own.
struct FakeImage : ImageElement
{
    QList<QImage> pictures;
    void setPicture(const QImage& p) override { pictures << p; }
};

// The members are built before SetUp runs, which is why the server's origin can already be read
// there.
class WebApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The store goes in before the cache is reset and the client is built, so neither works
        // against a store left from elsewhere.
        SettingsStore::setInstance(&store);
        CacheMemory::resetForTest();
        useOrigin(server.origin());
        http = std::make_unique<QtHttpClient>();
        HttpClient::setInstance(http.get());
        api = std::make_unique<APIManager>(screens());
    }

    void TearDown() override
    {
        // Tasks stop first because they may still be using the client, and the client goes before
        // the HTTP instance it was built on. The globals are cleared because the store and HTTP
        // client they point to die with this fixture.
        loop.stopAllTasks();
        api.reset();
        HttpClient::setInstance(nullptr);
        SettingsStore::setInstance(nullptr);
        CacheMemory::resetForTest();
    }

    // Replaces the current settings as a whole; fields not set here fall back to their defaults.
    static void useOrigin(const QString& origin)
    {
        DeploymentSettings settings;
        settings.api = origin;
        settings.version = QStringLiteral("2.3.1");
        settings.sourceAndroid = QStringLiteral("android-test");
        DeploymentSettings::setCurrent(settings);
    }

    // Hands out plain pointers to this fixture's fakes, so whatever receives them must not outlive
    // the fixture.
    ApiScreens screens()
    {
        ApiScreens s;
        s.verificationPopUp = &popUp;
        s.addCash = &addCash;
        s.webPage = &webPage;
        s.lobbyHeader = &lobbyHeader;
        s.screenManager = &screenManager;
        s.gameHistory = &gameHistory;
        s.hostedGames = &hostedGames;
        return s;
    }

    void signedIn(const QString& token = QStringLiteral("tok-123")) { StoredSettingsManager::SetAuthToken(token); }

    // Lets the sockets work and steps frames until `done` holds (false after 10 s).
    bool runUntil(const std::function<bool()>& done)
    {
        QElapsedTimer wall;
        wall.start();
        // The condition is tested before the time limit, so one that already holds returns true
        // without stepping a frame.
        while (!done()) {
            if (wall.elapsed() > 10000)
                return false;
            // A short real event loop of about 2 ms lets Qt deliver socket events. The manual
            // clock then gains a full 1/60 s, so 60 rounds make one second of frame time in far
            // less real time.
            QEventLoop events;
            QTimer::singleShot(2, &events, &QEventLoop::quit);
            events.exec();
            clock.advance(1.0 / 60.0);
            loop.step();
        }
        return true;
    }

    // Runs `task` to its end.
    bool run(Task task)
    {
        // Waits for this task alone; follow-up tasks it started may still be running on return.
        TaskHandle handle = loop.start(std::move(task));
        return runUntil([&] { return !handle.running(); });
    }

    // Runs the task and every follow-up it started (profile fetch, withdrawal request).
    bool runAll(Task task)
    {
        loop.start(std::move(task));
        // Counts every task in the loop, including ones started before this call.
        return runUntil([&] { return loop.runningTasks() == 0; });
    }

    QStringList alertMessages() const
    {
        QStringList m;
        for (const auto& a : ui.alerts)
            m << a.message;
        return m;
    }

    ManualClock clock;
    // Declared after the clock it is bound to, since members are built in declaration order.
    FrameLoop loop{clock};
    ScopedRecordingUiServices ui;
    MemorySettingsStore store;
    LoopbackHttpServer server;
    std::unique_ptr<QtHttpClient> http;
    std::unique_ptr<APIManager> api;

    // These fakes are declared after api and so are destroyed before it; the reset in TearDown
    // keeps api from holding pointers to dead fakes.
    FakeVerificationPopUp popUp;
    FakeAddCash addCash;
    FakeWebPage webPage;
    FakeLobbyHeader lobbyHeader;
    FakeScreenManager screenManager;
    FakeGameHistory gameHistory;
    FakeHostedGames hostedGames;
};

} // namespace rummy::test
