// The session's algorithms against a scripted peer: connect, log-in and the four
// follow-ups, watchdog, keep-alive, loss, kick, logout, and the mended faults.
#include "KeyEndpoint.h"
#include "SessionFixture.h"

#include "foundation/StoredSettingsManager.h"
#include "platform/sfs2x/SfsMessage.h"

using namespace rummy;
using namespace rummy::test;
namespace Action = rummy::sfs2x::Action;

namespace {
// Lists the commands in the order they reached the peer. The command name of an extension request
// is held in its "c" field.
QStringList extensionOrder(const sfs2x::test::ScriptedPeer& peer)
{
    QStringList out;
    for (const auto& r : peer.extensionRequests())
        out << r.message.params.getText("c");
    return out;
}
}  // namespace

TEST_F(SessionFixture, ConnectLogInThenTheFourFollowUpsInOrder)
{
    // Each hook notes its name and, where the session has a request for it, sends that too. The
    // web profile step only notes itself, so four names are expected here but three commands on
    // the wire.
    QStringList followUps;
    sm->hooks.requestTournamentList = [&] { followUps << "tournaments"; sm->TournamentListRequest({}); };
    sm->hooks.webProfileCall = [&] { followUps << "web profile"; };
    sm->hooks.requestGameList = [&] { followUps << "games"; sm->GameListRequest({}); };
    sm->hooks.requestCoinValue = [&] { followUps << "coins"; sm->GoldCoinValueRequestRequest({}); };
    storeToken();
    sm->Initialise();
    ASSERT_TRUE(pump([&] { return requests("COINS_VALUE") > 0; }));

    const auto& login = std::find_if(peer.received.begin(), peer.received.end(),
                                     [](const auto& r) { return r.message.action == Action::Login; })->message;
    EXPECT_EQ(login.params.getText("un"), QString::fromLatin1(kToken));
    EXPECT_EQ(login.params.getText("zn"), QStringLiteral("GameZone"));
    // The password field is computed from the session token handed out by the peer and the zone
    // password, so the expected value has to be built from this connection's token.
    EXPECT_EQ(login.params.getText("pw"), sfs2x::securePassword(peer.token, QString::fromLatin1(kZonePassword)));
    EXPECT_TRUE(ui.showing.contains(Screens::lobbyView));

    const QStringList order = extensionOrder(peer);
    // Stops here if too few commands came. Only the first three are compared, so anything sent
    // after the follow-ups does not matter.
    ASSERT_GE(order.size(), 3);
    EXPECT_EQ(order.mid(0, 3), (QStringList{"TOURNAMENT_LIST", "GAMES", "COINS_VALUE"}));
    EXPECT_EQ(followUps, (QStringList{"tournaments", "web profile", "games", "coins"}));
    EXPECT_EQ(lastParams("GAMES").getText("auth_token"), QString::fromLatin1(kToken));
    EXPECT_EQ(lastParams("TOURNAMENT_LIST").getText("auth_token"), QString::fromLatin1(kToken));
    EXPECT_TRUE(lastParams("COINS_VALUE").isEmpty());
}

TEST_F(SessionFixture, NoStoredTokenConnectsWithoutLogIn)
{
    store.setString("auth_token", "");  // an empty token counts as none
    sm->Initialise();
    ASSERT_TRUE(pump([&] { return sm->isConnected(); }));
    bool called = false;
    // With a link but no token the request does nothing, and its callback is not run. This differs
    // from a request without a link, which reports false at once.
    sm->LoginRequest([&](bool) { called = true; });
    settle();
    EXPECT_EQ(logins(), 0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(ui.showing.contains(Screens::lobbyView));
}

TEST_F(SessionFixture, LogInCallbackIsToldTheOutcome)
{
    sm->Initialise();
    ASSERT_TRUE(pump([&] { return sm->isConnected(); }));
    storeToken();  // a sign-in stored a token after the connection came up
    std::optional<bool> result;
    sm->LoginRequest([&](bool ok) { result = ok; });
    ASSERT_TRUE(pump([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    EXPECT_TRUE(ui.showing.contains(Screens::lobbyView));
}

// There is no pump in this test: the callback has to run with false inside the LoginRequest() call
// itself, before it returns.
TEST_F(SessionFixture, LogInWhileNotConnectedFailsAtOnce)
{
    std::optional<bool> result;
    sm->LoginRequest([&](bool ok) { result = ok; });
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
}

// Covers both levels of refusal. The first two cases pass the zone log-in but bring a packet that
// is invalid or unreadable; in the third the peer expects another zone password, so the log-in
// itself fails. All of them lead to the sign-in screen after one attempt.
TEST_F(SessionFixture, LogInReplyNotValidOrLogInErrorShowsSignIn)
{
    struct Case {
        const char* name;
        QByteArray packet;
        QString zonePassword;
    };
    const Case cases[] = {
        {"invalid_status", validPacket("null", "invalid", "Session expired"), kZonePassword},
        {"not_json", "not json", kZonePassword},
        {"login_error_event", validPacket(), QStringLiteral("other")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen set is emptied for each case, because a sign-in screen left from the case
        // before would end the wait at once.
        ui.showing.clear();
        loginPacket = c.packet;
        peer.zonePassword = c.zonePassword;
        storeToken();
        const int before = logins();
        sm->Initialise();
        ASSERT_TRUE(pump([&] { return ui.showing.contains(Screens::loginView); }));
        EXPECT_EQ(logins(), before + 1);
        EXPECT_FALSE(ui.showing.contains(Screens::lobbyView));
    }
    // Counted over all cases: a refused log-in must not start the follow-ups.
    EXPECT_EQ(requests("GAMES"), 0);
}

TEST_F(SessionFixture, KickInAnyLetterCaseSignsOut)
{
    for (const char* reason : {"kick", "KICK", "Kick"}) {
        SCOPED_TRACE(reason);
        // Every round logs in afresh, since the kick before it removed the token and took down the
        // screens.
        connectLoggedIn();
        store.setString("bank_name", "SBI");
        store.setString("account_number", "001");
        store.setString("refer_code", "R1");
        ui.showing.insert(Screens::gameRoom);
        int webClosed = 0;
        sm->hooks.closeWebView = [&] { ++webClosed; };
        const int attempts = sm->connectAttempts();
        sm->OnConnectionLost(lost(QString::fromLatin1(reason)));
        EXPECT_EQ(webClosed, 1);
        EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
        EXPECT_FALSE(store.hasKey("bank_name"));
        EXPECT_FALSE(store.hasKey("account_number"));
        EXPECT_TRUE(store.hasKey("refer_code"));  // only the three keys go
        EXPECT_FALSE(ui.showing.contains(Screens::lobbyView));
        EXPECT_FALSE(ui.showing.contains(Screens::gameRoom));
        EXPECT_TRUE(ui.showing.contains(Screens::loginView));
        EXPECT_EQ(sm->connectAttempts(), attempts);  // no reconnect from here
        ui.showing.clear();
    }
}

TEST_F(SessionFixture, OtherLossReasonsReconnectAtOnce)
{
    // "kicked" and "kic" show that the reason must match the whole word: neither a longer nor a
    // shorter text signs the player out. An empty reason is an ordinary loss too.
    for (const char* reason : {"kicked", "kic", "idle", "unknown", ""}) {
        SCOPED_TRACE(reason);
        connectLoggedIn();
        const int attempts = sm->connectAttempts();
        sm->OnConnectionLost(lost(QString::fromLatin1(reason)));
        // The attempt is counted before OnConnectionLost() returns, so this needs neither frames
        // nor a wait.
        EXPECT_EQ(sm->connectAttempts(), attempts + 1);
        EXPECT_TRUE(StoredSettingsManager::GetAuthToken());
        EXPECT_FALSE(ui.showing.contains(Screens::loginView));
    }
}

TEST_F(SessionFixture, ServerKickOverTheWireSignsOutAndLossReconnectsAndLogsInAgain)
{
    connectLoggedIn();
    // A dropped link (no kick) reconnects and logs in again: the lobby and game list return.
    const int gamesBefore = requests("GAMES");
    // Closing the peer's side gives a real loss with no kick reason. Waiting for a new GAMES
    // request covers the whole way back: reconnect, log-in and follow-ups.
    peer.close(peer.latest());
    ASSERT_TRUE(pump([&] { return requests("GAMES") > gamesBefore; }));
    EXPECT_EQ(logins(), 2);
    EXPECT_EQ(peer.connections(), 2);

    sm->hooks.googleSignOut = [] {};
    peer.kick(peer.latest(), 1);
    ASSERT_TRUE(pump([&] { return ui.showing.contains(Screens::loginView); }));
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    settle();
    // Still the two connections from before, so the kick itself opens no new one. Time has not
    // been advanced yet, which keeps the watchdog out of this check.
    EXPECT_EQ(peer.connections(), 2);
    // The watchdog still reconnects, but with no token nothing logs in.
    advanceTo(3.0);
    ASSERT_TRUE(pump([&] { return sm->isConnected(); }));
    settle();
    EXPECT_EQ(logins(), 2);
}

TEST_F(SessionFixture, WatchdogFirstChecksAtTwoSecondsAndNotWhileTheSplashShows)
{
    storeToken();
    ui.showing.insert(Screens::splashView);
    EXPECT_EQ(sm->nextInternetCheck(), 2);
    advanceTo(1.9);
    EXPECT_EQ(sm->connectAttempts(), 0);
    advanceTo(6.0);
    EXPECT_EQ(sm->connectAttempts(), 0);  // the splash holds it back
    // The checks keep their one-second rhythm while the splash shows: those at 2, 3, 4, 5 and 6 s
    // each moved the next one on by a second without connecting.
    EXPECT_EQ(sm->nextInternetCheck(), 7);
    ui.showing.remove(Screens::splashView);
    advanceTo(7.0);
    EXPECT_EQ(sm->connectAttempts(), 1);
    ASSERT_TRUE(pump([&] { return ui.showing.contains(Screens::lobbyView); }));
}

// The loader is not hidden by the check itself but one second later. The check at 2 s starts that
// delay, which ends at 3 s, so 3.05 s is just past it.
TEST_F(SessionFixture, WatchdogHidesAnyLoaderAboutASecondAfterTheLinkIsUp)
{
    connectLoggedIn();
    ui.showLoader(QStringLiteral("validating"));  // say a web call's loader
    advanceTo(2.0);  // first check: connected and a loader up
    EXPECT_TRUE(ui.isLoaderShowing());
    advanceTo(3.05);
    EXPECT_FALSE(ui.isLoaderShowing());
}

TEST_F(SessionFixture, NoNetworkShowsTheLoaderOnceAndClearsTheGameStartedFlag)
{
    bool network = false;
    int cleared = 0;
    sm->hooks.networkReachable = [&] { return network; };
    sm->hooks.clearGameStarted = [&] { ++cleared; };
    advanceTo(2.0);
    EXPECT_EQ(ui.loaderCaption, QStringLiteral("Please check your internet connection"));
    EXPECT_EQ(cleared, 1);
    advanceTo(4.0);
    EXPECT_EQ(cleared, 1);  // a loader already up keeps its message
    EXPECT_EQ(sm->connectAttempts(), 0);

    // A caption set by someone else must survive the check at 5 s, even with the network still
    // gone.
    ui.showLoader(QStringLiteral("Connecting"));
    advanceTo(5.0);
    EXPECT_EQ(ui.loaderCaption, QStringLiteral("Connecting"));

    // The hook reads this variable by reference, so the check at 6 s finds the network back and
    // makes the first attempt.
    network = true;
    storeToken();
    advanceTo(6.0);
    EXPECT_EQ(sm->connectAttempts(), 1);
    ASSERT_TRUE(pump([&] { return sm->isConnected(); }));
    advanceTo(8.05);  // the next checks start the 1 s delay
    EXPECT_FALSE(ui.isLoaderShowing());
}

TEST_F(SessionFixture, KeepAliveOnlyAfterTenSecondsAndOnlyOnLobbyOrGameRoom)
{
    connectLoggedIn();
    ASSERT_TRUE(ui.showing.contains(Screens::lobbyView));
    advanceTo(9.9);
    settle(50);
    EXPECT_EQ(requests("CLIENT_PINGING"), 0);
    advanceTo(12.0);
    // One ping per second from the tenth second on. The count then stays at 3 through 13, 14 and
    // 15 s on the sign-in screen, and the game room brings the fourth at 16 s.
    ASSERT_TRUE(pump([&] { return requests("CLIENT_PINGING") == 3; }));  // at 10, 11 and 12 s
    EXPECT_TRUE(lastParams("CLIENT_PINGING").isEmpty());

    ui.showing.remove(Screens::lobbyView);
    ui.showing.insert(Screens::loginView);
    advanceTo(15.0);
    settle(50);
    EXPECT_EQ(requests("CLIENT_PINGING"), 3);

    ui.showing.insert(Screens::gameRoom);
    advanceTo(16.0);
    ASSERT_TRUE(pump([&] { return requests("CLIENT_PINGING") == 4; }));
}

TEST_F(SessionFixture, RefusedConnectionRetriesAtOnceOnlyOnceThenByTheWatchdog)
{
    quint16 closed;
    {
        // Takes a free port from the system and gives it back when the block ends. With nothing
        // listening there, a connection to it is refused at once, which is quicker and surer than
        // waiting for a timeout.
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        closed = s.serverPort();
    }
    DeploymentSettings settings = DeploymentSettings::current();
    settings.port = closed;
    DeploymentSettings::setCurrent(settings);
    sm->Initialise();
    // A loopback refusal takes microseconds: one immediate retry, then no spinning.
    ASSERT_TRUE(pump([&] { return sm->connectAttempts() == 2 && !sm->sfs()->isConnecting(); }));
    settle(200);
    // The attempts are the first one and its single immediate retry. If every refusal led to
    // another immediate try, this count would run up without end.
    EXPECT_EQ(sm->connectAttempts(), 2);
    advanceTo(2.0);  // the watchdog's check
    EXPECT_EQ(sm->connectAttempts(), 3);
    ASSERT_TRUE(pump([&] { return !sm->sfs()->isConnecting(); }));
    settle(100);
    // A watchdog attempt that is refused gets no immediate retry of its own, so the count grows by
    // one a second: 3 at 2 s, 4 at 3 s.
    EXPECT_EQ(sm->connectAttempts(), 3);
    advanceTo(3.0);
    EXPECT_EQ(sm->connectAttempts(), 4);
}

TEST_F(SessionFixture, ALostLinkIsRetriedEveryQuarterSecondForAboutThreeSecondsThenOnceASecond)
{
    connectLoggedIn();
    const double lostAt = frames.loop.timeSinceStart();
    // The server goes away: the link drops and every new attempt is refused.
    quint16 closed;
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        closed = s.serverPort();
    }
    DeploymentSettings settings = DeploymentSettings::current();
    settings.port = closed;
    // The changed port takes effect at the next attempt and leaves the open link alone, so it is
    // set before the link is dropped.
    DeploymentSettings::setCurrent(settings);
    const int before = sm->connectAttempts();
    peer.close(peer.latest());
    // Two attempts belong to the loss itself, the reconnect and its one immediate retry. Waiting
    // until both are over gives a steady count for the quick tries that follow.
    ASSERT_TRUE(pump([&] { return !sm->isConnected() && sm->connectAttempts() >= before + 2 && !sm->sfs()->isConnecting(); }));
    // One second on: about four more quick tries (the watchdog's own tick may add one).
    const int afterImmediate = sm->connectAttempts();
    for (int step = 1; step <= 4; ++step) {
        // Each step lands just past a quarter-second mark, at 0.26, 0.51, 0.76 and 1.01 s after
        // the loss. The pump lets each refusal arrive first, so the next try does not find an
        // attempt still open.
        advanceTo(lostAt + 0.25 * step + 0.01);
        ASSERT_TRUE(pump([&] { return !sm->sfs()->isConnecting(); }));
    }
    EXPECT_GE(sm->connectAttempts() - afterImmediate, 4);
    // Past the quick tries only the once-a-second watchdog tries (quick ones would be eight).
    advanceTo(lostAt + 6.0);
    ASSERT_TRUE(pump([&] { return !sm->sfs()->isConnecting(); }));
    const int late = sm->connectAttempts();
    advanceTo(lostAt + 8.0);
    ASSERT_TRUE(pump([&] { return !sm->sfs()->isConnecting(); }));
    // Two seconds at one try per second make two. One more or one less is allowed, since the
    // checks do not line up exactly with the time of the loss.
    EXPECT_LE(sm->connectAttempts() - late, 3);
    EXPECT_GE(sm->connectAttempts() - late, 1);
}

TEST_F(SessionFixture, SlowAttemptIsLeftAloneForTenSeconds)
{
    peer.answerHandshake = false;  // the attempt hangs in the handshake
    storeToken();
    sm->Initialise();
    ASSERT_TRUE(pump([&] { return peer.connections() == 1; }));
    advanceTo(10.0);
    // The watchdog has checked every second since 2 s and each time found an attempt under way. At
    // exactly 10 s it is not yet over the limit, so the count is still one.
    EXPECT_EQ(sm->connectAttempts(), 1);
    advanceTo(11.0);  // over 10 s old: replaced
    EXPECT_EQ(sm->connectAttempts(), 2);
    peer.answerHandshake = true;
    advanceTo(12.0);
    ASSERT_TRUE(pump([&] { return ui.showing.contains(Screens::lobbyView); }));
}

// The first manager stays the one that instance() returns. A later one is inactive: Initialise()
// on it creates no client, and its presence does not disturb the first one's log-in.
TEST_F(SessionFixture, ASecondSessionManagerGivesWay)
{
    ServerManager second(frames.loop);
    EXPECT_FALSE(second.isActive());
    EXPECT_EQ(ServerManager::instance(), sm.get());
    second.Initialise();
    EXPECT_EQ(second.sfs(), nullptr);
    connectLoggedIn();
    EXPECT_TRUE(sm->isConnected());
}

TEST_F(SessionFixture, LogoutConfirmationRunsTheLogoutViewAndForgetsTheWheelSpin)
{
    connectLoggedIn();
    store.setString("LastFortuneWheelSpin", "638700000000000000");
    int logoutViews = 0;
    sm->hooks.logoutView = [&] { ++logoutViews; };
    // Sending the logout only starts it. The view and the removal of the stored spin time follow
    // the server's answer, hence the pump before the checks.
    ASSERT_TRUE(sm->sfs()->logout());
    ASSERT_TRUE(pump([&] { return logoutViews == 1; }));
    EXPECT_FALSE(store.hasKey("LastFortuneWheelSpin"));
}

// The same session with encryption turned on. The peer and the client settings both point at one
// key endpoint, which has its own port and CA file. Its set-up stops short of connecting, so a
// test can first decide whether the endpoint accepts the session token.
class EncryptedSession : public SessionFixture {
protected:
    sfs2x::test::KeyEndpoint keys;
    void SetUp() override
    {
        SessionFixture::SetUp();
        ASSERT_TRUE(keys.ready()) << keys.error().toStdString();
        peer.keys = &keys;
        // Copies the settings the base set-up left in place and changes only the key endpoint's
        // port and CA file. This has to happen before a test connects.
        DeploymentSettings settings = DeploymentSettings::current();
        settings.httpsPort = keys.port();
        settings.caFile = keys.caFile();
        DeploymentSettings::setCurrent(settings);
        sm->setUseEncryption(true);
    }
};

TEST_F(EncryptedSession, EncryptionBeforeLogInThenTheLoaderIsHidden)
{
    // The endpoint hands out a key only for session tokens it has been told about. Without this
    // line the key exchange fails, as the next test shows.
    keys.allow(peer.token);
    ui.showLoader(QStringLiteral("Connecting"));
    connectLoggedIn();
    EXPECT_EQ(keys.requests(), 1);
    EXPECT_FALSE(ui.isLoaderShowing());
    for (const auto& r : peer.received) {
        // Log-in and extension requests are the ones that carry tokens and player data, so each of
        // them has to be encrypted. Other messages, such as the handshake that comes before the
        // keys, are not checked.
        if (r.message.action == Action::Login || r.message.controller == sfs2x::Controller::Extension) {
            EXPECT_TRUE(r.encrypted);
        }
    }
}

TEST_F(EncryptedSession, FailedEncryptionSendsNoLogInAndShowsSignIn)
{
    storeToken();  // the key endpoint refuses this session's token
    sm->Initialise();
    ASSERT_TRUE(pump([&] { return ui.showing.contains(Screens::loginView); }));
    settle();
    EXPECT_EQ(logins(), 0);
}

namespace {
// Qt takes a plain function as its message handler, which cannot hold a local variable, so the
// handler finds the test's list through this pointer. While it is null, messages are dropped.
QStringList* g_log = nullptr;
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (g_log)
        *g_log << message;
}
}  // namespace

TEST_F(SessionFixture, NoTokenOrPasswordReachesTheLog)
{
    QStringList log;
    g_log = &log;
    // Turns on every level of the program's own log categories, debug included, so that the most
    // talkative output is the one searched.
    QLoggingCategory::setFilterRules(QStringLiteral("rummy.*=true"));
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    peer.zonePassword = QStringLiteral("wrong");  // a log-in error quotes the user name
    storeToken();
    sm->Initialise();
    pump([&] { return ui.showing.contains(Screens::loginView); });
    peer.zonePassword = QString::fromLatin1(kZonePassword);
    connectLoggedIn();
    sm->GameListRequest({});
    peer.kick(peer.latest(), 1);
    pump([&] { return !store.hasKey("auth_token"); });
    // The old handler goes back before g_log is cleared, and both happen before the local list
    // goes out of scope, so no message can be written to a list that is gone.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});
    g_log = nullptr;

    // With nothing captured the loop below would pass without testing a thing, so some log output
    // is required first.
    EXPECT_FALSE(log.isEmpty());
    for (const QString& line : log) {
        EXPECT_FALSE(line.contains(QString::fromLatin1(kToken))) << line.toStdString();
        EXPECT_FALSE(line.contains(QString::fromLatin1(kZonePassword))) << line.toStdString();
        // The peer's session token is searched for as well, since it goes into both the password
        // field and the key request.
        EXPECT_FALSE(line.contains(peer.token)) << line.toStdString();
    }
}
