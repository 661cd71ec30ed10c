// The start road and its detours against the house server: a launch with a
// stored token (splash, "Connecting", log-in, lobby, then the four follow-ups
// in order), a connection cut in the middle of a deal (the client logs in
// again and the game list puts it back at its table with its hand), and a kick
// (the sign-in screen, the token gone, no account made); a sign-in as another
// account after a refused log-in, with no logout between, shows nothing of the first.
#include "foundation/StoredSettingsManager.h"
#include "platform/http/HttpClient.h"
#include "foundation/AccountScope.h"
#include "foundation/Formatter.h"
#include "session/WalletModel.h"
#include "tests/e2e/ClientRun.h"
#include "tests/e2e/TcpRelay.h"


using namespace rummy;

namespace {

// Runs the client against a real house server and judges each road by the screen that shows, the
// token in the settings store and what CacheMemory holds. Each test starts the house itself, signs
// in as a guest from the login view, and then starts a new session, cuts the connection, logs out
// or is kicked. Waiting takes two forms: pump() polls a condition while events run, and
// frames.advance() moves the client's frame time by a chosen number of seconds. The session must
// exist before a screen or a client object is touched, so startHouseAndClient() comes first.
class ShellRoad : public test::ClientRun
{
protected:
    // The inherited set-up is skipped, because the tests start the house with different arguments:
    // a changed port in one, an extra option in another.
    void SetUp() override {}

    // Returns void because the ASSERT macros leave the enclosing function with a plain return.
    void signInAsGuestAndSit()
    {
        ui().showScreen(Screens::loginView);
        session->playAsGuest();
        // The lobby can show while its game list is still empty, so both are awaited before a
        // table is looked for.
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty(); }))
            << why();
        ASSERT_TRUE(playPracticePointsForTwo()) << why();
        // The count can reach thirteen while cards are still moving, so the end of the animation
        // is awaited too.
        ASSERT_TRUE(pump([&] { return client().hand().handCardCount() == 13 && client().hand().animationFinished(); },
                         30000))
            << why();
    }
};

TEST_F(ShellRoad, AStoredTokenGoesFromTheSplashToTheLobbyAndAsksForTheFourListsInOrder)
{
    startHouseAndClient();
    // A first run signs in as a guest and keeps the token.
    ui().showScreen(Screens::loginView);
    session->playAsGuest();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView); })) << why();
    // A missing token becomes an empty string here, so the next check catches both cases.
    const QString token = StoredSettingsManager::GetAuthToken().value_or(QString());
    ASSERT_FALSE(token.isEmpty());

    // The next launch, with that token stored.
    session.reset();
    // The old session goes first, then the static cache, so that nothing left from the first run
    // can satisfy the waits below.
    CacheMemory::resetForTest();
    ShellSession::Layers layers;
    auto owned = std::make_unique<MemorySettingsStore>();
    // The new store holds the token and nothing else. It is filled before the move, since the
    // session owns it afterwards.
    owned->setString(Constants::KEYS::auth_token, token);
    layers.store = std::move(owned);
    layers.sounds = std::make_unique<test::RecordingSoundFactory>();
    session = std::make_unique<ShellSession>(frames.loop, std::move(layers));

    QStringList followUps;
    SessionHooks& h = client().server().hooks;
    // Wrapped after the session is built and before it starts, so no call is missed. Each wrapper
    // keeps the former hook and calls it, so the real requests still go out.
    for (auto [hook, name] : {std::pair{&h.requestTournamentList, "tournaments"}, {&h.webProfileCall, "profile"},
                              {&h.requestGameList, "games"}, {&h.requestCoinValue, "coins"}}) {
        *hook = [&followUps, original = *hook, name = QString::fromLatin1(name)] {
            followUps << name;
            original();
        };
    }

    session->start();
    EXPECT_TRUE(ui().isScreenShowing(Screens::splashView));
    // 4.0 s falls just short of the splash's 4.1 s and the further 0.2 s makes 4.2 s, so the
    // decision is bracketed from both sides.
    frames.advance(4.0);
    EXPECT_TRUE(ui().isScreenShowing(Screens::splashView)) << "the splash decides about 4.1 s after it showed";
    EXPECT_TRUE(followUps.isEmpty());
    frames.advance(0.2);
    EXPECT_FALSE(ui().isScreenShowing(Screens::splashView));
    // Either is right: the loader is up while connecting, or the connection is already made.
    EXPECT_TRUE(ui().isLoaderShowing() || client().server().isConnected());
    EXPECT_FALSE(ui().isScreenShowing(Screens::loginView)) << "a stored token never passes the sign-in screen";

    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !CacheMemory::GameList.isEmpty()
                                  && !CacheMemory::coinprice.isEmpty(); }))
        << why();
    // The whole list is compared, so a repeated or missing request fails as well as a wrong order.
    EXPECT_EQ(followUps, (QStringList{"tournaments", "profile", "games", "coins"}));
    EXPECT_EQ(StoredSettingsManager::GetAuthToken().value_or(QString()), token);
}

TEST_F(ShellRoad, AConnectionCutDuringADealEndsBackAtTheTableWithTheHand)
{
    std::unique_ptr<test::TcpRelay> relay;
    startHouseAndClient([&](DeploymentSettings& s) {
        // The house's port is known only in this callback. The relay takes it as its target before
        // the setting is overwritten with the relay's own port.
        relay = std::make_unique<test::TcpRelay>(quint16(s.port));
        s.port = relay->port();
    });
    signInAsGuestAndSit();
    const QString table = CacheMemory::RunningTableId;
    ASSERT_FALSE(table.isEmpty());
    // Taken before the cut, as the baseline for the comparison after the reconnect.
    const int attempts = client().server().connectAttempts();

    bool rebuilt = false;
    // Connected after the first deal, so events from sitting down cannot set the flag. The event
    // is read inside the signal, because a later snapshot may replace it before a poll sees it.
    QObject::connect(&client().table(), &GameTableEventHandler::snapshotChanged, [&] {
        if (client().table().currentEvent() == Constants::GAME_TABLE_EVENT::EXISTING_PLAYER_JOIN_TABLE)
            rebuilt = true;
    });
    // Both sockets of the pair are aborted but the relay keeps listening, so the client can come
    // back through the same port.
    relay->cut();
    ASSERT_TRUE(pump([&] { return !client().server().isConnected(); }, 10000)) << why();
    // Said over the table at once, and gone once the table is rebuilt.
    QDeadlineTimer noticed(2000);
    ASSERT_TRUE(pump([&] { return client().connectionNotice().showing(); }, 2000)) << why();
    EXPECT_FALSE(noticed.hasExpired());
    EXPECT_TRUE(client().connectionNotice().text().startsWith(QStringLiteral("Reconnecting… ")));
    // Logged in again, the game list re-joins the table and the house rebuilds it.
    ASSERT_TRUE(pump([&] { return rebuilt; }, 40000)) << why();
    EXPECT_GT(client().server().connectAttempts(), attempts);
    EXPECT_TRUE(client().server().isConnected());
    EXPECT_TRUE(ui().isScreenShowing(Screens::gameRoom));
    EXPECT_FALSE(ui().isScreenShowing(Screens::lobbyView)) << "the join reply hid the lobby again";
    EXPECT_EQ(CacheMemory::RunningTableId, table);
    // At least thirteen, since a rummy hand holds fourteen between the draw and the discard.
    EXPECT_TRUE(pump([&] { return client().hand().handCardCount() >= 13; }, 5000)) << "the hand came back: " << why();
    EXPECT_GE(relay->connections(), 2);
    EXPECT_FALSE(client().connectionNotice().showing());
}

TEST_F(ShellRoad, ALogoutConfirmedByTheServerReturnsToTheSignInScreen)
{
    startHouseAndClient();
    ui().showScreen(Screens::loginView);
    session->playAsGuest();
    // The sign-in screen must be gone first, or the wait after the logout would pass at once on
    // the old one.
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !ui().isScreenShowing(Screens::loginView); }))
        << why();
    // Planted so that the last check can see the logout remove it.
    store->setString(QStringLiteral("LastFortuneWheelSpin"), QStringLiteral("2026-12-24 10:00"));
    // The request is sent directly, without the screen's button, so the loader is raised by hand;
    // it must be down again at the end.
    ui().showLoader(QStringLiteral("Logging Out..."));
    client().server().LogoutRequest();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView); })) << why();
    EXPECT_FALSE(ui().isScreenShowing(Screens::lobbyView));
    EXPECT_FALSE(ui().isLoaderShowing());
    EXPECT_FALSE(store->hasKey(QStringLiteral("LastFortuneWheelSpin")));
}

TEST_F(ShellRoad, AKickEndsOnTheSignInScreenWithTheTokenGoneAndNoNewAccount)
{
    startHouseAndClient({}, {"--test-control"});
    signInAsGuestAndSit();
    // Read before the kick, which names the player by this token and then makes the client drop
    // it.
    const QString token = StoredSettingsManager::GetAuthToken().value_or(QString());
    ASSERT_FALSE(token.isEmpty());

    const QString reply = control("kick", {"auth_token=" + token, "message=You were signed in elsewhere"});
    ASSERT_TRUE(reply.contains("valid")) << reply.toStdString();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView); }, 20000)) << why();
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    EXPECT_FALSE(ui().isScreenShowing(Screens::lobbyView));
    EXPECT_FALSE(ui().isScreenShowing(Screens::gameRoom));
    // Nothing signs in behind the player's back.
    frames.advance(5.0);
    // The condition never holds, so events run for the full 500 ms and a late reply or sign-in
    // would have time to show.
    pump([] { return false; }, 500);
    EXPECT_TRUE(ui().isScreenShowing(Screens::loginView));
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
}

// The first account's sign-in runs out while the link is down: the log-in after the cut
// is refused and the sign-in screen shows, with no logout and no kick. The next
// account signed in from there meets none of the first one's figures, not even for
// the moment before its own profile arrives.
TEST_F(ShellRoad, AnotherAccountSignedInWithoutALogoutSeesOnlyItsOwnWallet)
{
    std::unique_ptr<test::TcpRelay> relay;
    startHouseAndClient(
        [&](DeploymentSettings& s) {
            relay = std::make_unique<test::TcpRelay>(quint16(s.port));
            s.port = relay->port();
        },
        {"--test-control"});
    ui().showScreen(Screens::loginView);
    session->playAsGuest();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !lobby().usernameText().isEmpty()
                                  && lobby().wallet().known(); })) << why();
    const QString first = lobby().usernameText();
    const QString firstToken = StoredSettingsManager::GetAuthToken().value_or(QString());
    ASSERT_TRUE(control("credit", {"unique_name=" + first, "chips=4321", "coins=77"}).contains("\"valid\""));
    auto houseFigures = [&](const QString& name) {
        const auto rows = house.peek("SELECT w.chips, w.coins FROM wallets w JOIN users u ON u.id = w.user_id "
                                     "WHERE u.unique_name = ?", {name});
        // As the header writes them.
        return rows.isEmpty() ? QStringList()
                              : QStringList{Formatter::chips(rows[0][0].toDouble()), Formatter::count(rows[0][1].toLongLong())};
    };
    const QStringList firstFigures = houseFigures(first);
    ASSERT_EQ(firstFigures.value(1), "77");
    ASSERT_TRUE(lobby().wallet().refresh());
    ASSERT_TRUE(pump([&] { return QStringList{lobby().funchipsText(), lobby().coinsText()} == firstFigures; })) << why();
    frames.advance(7.0); // the sign-in hand-over is over

    ASSERT_TRUE(control("expire_sign_in", {"auth_token=" + firstToken}).contains("\"valid\""));
    relay->cut();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView); }, 30000)) << why();
    frames.advance(1.0);
    ASSERT_TRUE(ui().isScreenShowing(Screens::loginView));

    // Once the next sign-in ends the first account, the header may be empty or the
    // second account's, never the first's.
    QStringList seen;
    auto look = [&] { seen << lobby().funchipsText() + "/" + lobby().coinsText() + "/" + lobby().CashText(); };
    bool ended = false;
    QObject::connect(&client().accountScope(), &AccountScope::ended, &lobby(), [&] {
        ended = true;
        look();
    });
    QObject::connect(&lobby(), &LobbyView::headerChanged, &lobby(), [&] {
        if (ended)
            look();
    });
    session->playAsGuest();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !lobby().usernameText().isEmpty()
                                  && lobby().usernameText() != first && lobby().wallet().known(); }, 30000))
        << lobby().usernameText().toStdString() << " known " << lobby().wallet().known() << " " << why();
    const QString second = lobby().usernameText();
    const QStringList secondFigures = houseFigures(second);
    ASSERT_EQ(secondFigures.size(), 2);
    ASSERT_TRUE(pump([&] { return QStringList{lobby().funchipsText(), lobby().coinsText()} == secondFigures; })) << why();
    ASSERT_TRUE(ended) << "the second sign-in ended the first account";
    for (const QString& header : std::as_const(seen))
        EXPECT_FALSE(header.startsWith(firstFigures.join(QLatin1Char('/')) + "/")) << "the first account's figures showed: " << seen.join(" ").toStdString();
    EXPECT_EQ(Formatter::count(lobby().wallet().coins()), secondFigures[1]);
    EXPECT_NE(StoredSettingsManager::GetAuthToken().value_or(QString()), firstToken);
}

} // namespace
