// The lobby and its roads to a seat through the real QML window offscreen, clicked
// as a player would against the house server: the start road to a Points seat for
// two, Pool 201 at six, a cash join through the location check, a private table
// created by one player and joined by code by another, and a running game found
// and re-joined from the ongoing list. No QML warning on the way. Pictures land in
// <build>/screenshots/.
#include "foundation/Formatter.h"
#include "platform/device/QtLocationService.h"
#include "platform/device/ShareSheet.h"
#include "platform/sfs2x/SfsClient.h"
#include "shell/CommonWebView.h"
#include "screens/lobby/GameListView.h"
#include "screens/lobby/OnGoingGameList.h"
#include "screens/lobby/PoolRummyView.h"
#include "screens/lobby/PrivateTableView.h"
#include "screens/lobby/TournamentHolder.h"
#include "screens/lobby/TournamentView.h"
#include "shell/AdsManager.h"
#include "shell/FortuneWheel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include "table/GameTableEventHandler.h"
#include "tests/e2e/SecondSeat.h"
#include "tests/e2e/WindowRun.h"

using namespace rummy;

namespace {

// Stands in for the share layer and keeps each text instead of passing it on, so a test can
// compare it with what the screen shows. shareText() returns true, so the caller sees a share that
// went through.
class RecordingShareSheet : public ShareSheet
{
public:
    void copyText(const QString& text) override { copied << text; }
    bool shareText(const QString& text) override
    {
        shared << text;
        return true;
    }
    // Oldest first. The private-table test reads them with value(0), which yields an empty string
    // on an empty list, so a copy or share that never came shows up as a failed comparison and not
    // as a crash.
    QStringList copied, shared;
};

class LobbyScreens : public test::WindowRun
{
protected:
    // Borrowed: the layers own the sheet once the hook in SetUp() has moved it there. It is null
    // until that hook runs and must not be used after the layers are gone.
    RecordingShareSheet* sheet = nullptr;

    void SetUp() override
    {
        adjustLayers = [this](ShellSession::Layers& layers) {
            auto owned = std::make_unique<RecordingShareSheet>();
            sheet = owned.get();
            layers.share = std::move(owned);
            LocationConfig where;
            where.latitude = 19.076;
            where.longitude = 72.8777;
            layers.location = std::make_unique<QtLocationService>(where);
        };
        houseFlags = {QStringLiteral("--test-control")};
        WindowRun::SetUp();
    }

    // The mouse from the sign-in screen's guest button to the lobby with its list.
    void guestToLobby()
    {
        // value(0) gives a blank error when the view has none, so building the failure text cannot
        // itself go out of range.
        ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
        session->start();
        // Both halves are needed: the sign-in screen can already count as showing while the splash
        // is still up, and the guest button is clicked next.
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
            << why();
        frames.advance(0.5);
        ASSERT_TRUE(click(QStringLiteral("guestBtn")));
        // Each condition serves a later step: the game list fills the entry-fee rows, the loader
        // must be gone before the next clicks, and the user name goes into the control commands
        // that credit or block this player.
        ASSERT_TRUE(pump([&] {
            return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty() && !ui().isLoaderShowing()
                   && !lobby().usernameText().isEmpty();
        })) << why();
        frames.advance(0.8);
    }

    // Clicks the entry-fee row's Play and waits for the seat and the first snapshot.
    void playRow(int row)
    {
        // Rows count from 0, so playRow(0) presses PlayBtn inside entryFee0. The helper has to
        // stay void, because gtest's ASSERT macros return without a value.
        ASSERT_TRUE(clickIn(QStringLiteral("entryFee%1").arg(row), QStringLiteral("PlayBtn")));
        // The seat alone is not enough: callers dereference snapshot() straight after this helper,
        // and it may still be null when the seat is taken.
        ASSERT_TRUE(pump([&] { return seated() && client().table().snapshot(); }, 30000)) << why();
    }

    // Clicks a child inside a named parent. The rows of a list repeat the same child names, so a
    // search of the whole window for PlayBtn could hit the wrong row. Returns false, without
    // clicking, when the parent or child is not found or the child is not visible.
    bool clickIn(const QString& parentName, const QString& childName)
    {
        // Drawn before the lookup, so that rows made since the last frame exist and have their
        // positions.
        draw();
        QQuickItem* parent = test::findItem(view.get(), parentName);
        if (!parent)
            return false;
        QQuickItem* child = parent->findChild<QQuickItem*>(childName);
        // isVisible() also takes the ancestors into account, so a button inside a hidden panel is
        // refused although its own flag is set.
        if (!child || !child->isVisible())
            return false;
        // The centre is worked out in the child's own coordinates and then mapped to the scene,
        // which the mouse event uses. A button of 80 by 30 whose corner lies at (200, 100) is
        // clicked at (240, 115).
        const QPoint centre = child->mapToScene(QPointF(child->width() / 2, child->height() / 2)).toPoint();
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre);
        frames.step();
        return true;
    }

    // Looks at the warnings gathered so far, so it belongs at the end of a test. It does not
    // abort, and it prints them all, one to a line.
    void expectNoWarnings() { EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString(); }
};

TEST_F(LobbyScreens, FromTheSplashToAPracticePointsSeatForTwoWithTheMouseAlone)
{
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    session->start();
    frames.advance(1.0);
    shoot(QStringLiteral("shell-splash.png"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
        << why();
    frames.advance(0.5);
    shoot(QStringLiteral("shell-sign-in.png"));
    ASSERT_TRUE(click(QStringLiteral("guestBtn")));
    ASSERT_TRUE(pump([&] {
        return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty() && !ui().isLoaderShowing()
               && !lobby().usernameText().isEmpty();
    })) << why();
    frames.advance(0.8);
    // The house offers cash: the switch shows both, Cash first.
    EXPECT_TRUE(lobby().cashOffered());
    EXPECT_EQ(shown(QStringLiteral("lobbyUsernameText")), lobby().usernameText());
    shoot(QStringLiteral("lobby-cash.png"));
    ASSERT_TRUE(click(QStringLiteral("practiceGameBtn")));
    EXPECT_EQ(CacheMemory::GameType, Constants::GAME_TYPE::PRACTICE);
    frames.advance(0.3);
    shoot(QStringLiteral("lobby-practice.png"));
    // A confirmation and the upgrade offer over the lobby as the player meets them:
    // each a card as tall as its content, at the lobby's own scale.
    ui().showConfirmation(QStringLiteral("Are you sure, do you want to Create Private Table?"), [] {}, [] {});
    frames.advance(0.6);
    shoot(QStringLiteral("shell-alert.png"));
    ASSERT_TRUE(click(QStringLiteral("alertReject")));
    frames.advance(0.8);
    ui().ShowUpgradePanel();
    frames.advance(0.6);
    shoot(QStringLiteral("shell-upgrade.png"));
    ASSERT_TRUE(click(QStringLiteral("upgradeClose")));
    frames.advance(0.8);
    ASSERT_TRUE(pump([&] { return !ui().isAlertShowing() && ui().inputOwner() == Screens::lobbyView; })) << why();

    ASSERT_TRUE(click(QStringLiteral("pointRummyBtn")));
    frames.advance(1.0);
    PointRummyView& points = session->points();
    ASSERT_TRUE(points.showing());
    ASSERT_FALSE(points.entryFees().isEmpty());
    for (EntryFee* row : points.entryFees()) {
        EXPECT_EQ(row->record().game_type, Constants::GAME_TYPE::PRACTICE);
        EXPECT_EQ(row->record().number_of_players_per_table, 2);
        EXPECT_TRUE(row->EntryAmount().endsWith(QStringLiteral("\nPoint")));
    }
    shoot(QStringLiteral("lobby-points.png"));
    ASSERT_TRUE(click(QStringLiteral("fourPlayerBtn")));
    EXPECT_EQ(points.players(), 4);
    ASSERT_TRUE(click(QStringLiteral("twoPlayerBtn")));
    EXPECT_EQ(CacheMemory::NumberOfPlayers, QStringLiteral("2"));

    playRow(0);
    EXPECT_FALSE(ui().isScreenShowing(Screens::lobbyView));
    ASSERT_TRUE(pump([&] { return client().hand().handCardCount() == 13 && client().hand().animationFinished(); }, 40000))
        << why();
    EXPECT_EQ(client().table().snapshot()->gameModel.game_sub_type, Constants::GAME_SUB_TYPE::POINT);
    shoot(QStringLiteral("shell-game-room.png"));
    expectNoWarnings();
}

// The lobby on a window of a 20:9 phone held sideways.
TEST_F(LobbyScreens, HowToPlayOpensTheHelpPageInTheAppAndBackClosesIt)
{
    guestToLobby();
    // The house's three banners fill the strip under the tiles.
    ASSERT_TRUE(pump([&] { return session->ads().banners().size() == 3; })) << why();
    QQuickItem* strip = test::findItem(view.get(), QStringLiteral("adsStrip"));
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->isVisible());
    frames.advance(0.5);
    QTest::qWait(600); // the strip's slide runs on the window's own clock
    shoot(QStringLiteral("lobby-ads.png"));
    ASSERT_TRUE(click(QStringLiteral("howToPlayBtn")));
    ASSERT_TRUE(ui().isScreenShowing(Screens::commonWebView));
    EXPECT_EQ(session->webView().titleText(), QStringLiteral("How to Play"));
    EXPECT_EQ(session->webView().url(), QUrl(Constants::URL::HOW_TO_PLAY()));
    // The house's page loads over https (its own certificate, on loopback) and the loader goes.
    ASSERT_TRUE(pump([&] { return session->webView().loadedUrl() == QUrl(Constants::URL::HOW_TO_PLAY()); }, 30000))
        << why();
    EXPECT_FALSE(ui().isLoaderShowing());
    frames.advance(0.5);
    // The page is drawn, not an empty sheet: its headings in the felt green and its
    // text in ink fill a good part of the area under the strip.
    const auto inked = [&] {
        const QImage page = view->grabWindow();
        int ink = 0, green = 0, all = 0;
        for (int y = page.height() / 8; y < page.height(); y += 3)
            for (int x = 0; x < page.width(); x += 3, ++all) {
                const QColor c = page.pixelColor(x, y);
                ink += c.valueF() < 0.4;
                green += c.greenF() > c.redF() + 0.15 && c.saturationF() > 0.5;
            }
        return ink > all / 100 && green > all / 200;
    };
    EXPECT_TRUE(pump(inked, 10000)) << "the help page shows no rules";
    shoot(QStringLiteral("lobby-how-to-play.png"));
    ASSERT_TRUE(click(QStringLiteral("webBackBtn")));
    EXPECT_TRUE(session->webView().url().isEmpty());
    frames.advance(0.8);
    EXPECT_FALSE(ui().isScreenShowing(Screens::commonWebView));
    EXPECT_TRUE(ui().isScreenShowing(Screens::lobbyView));
    expectNoWarnings();
}

// A house with no banners: the lobby keeps no empty strip where they would be.
TEST_F(LobbyScreens, WithNoBannersTheBannerStripIsGone)
{
    ASSERT_TRUE(control(QStringLiteral("ads"), {QStringLiteral("on=0")}).contains(QLatin1String("\"valid\"")));
    guestToLobby();
    ASSERT_TRUE(pump([&] { return session->ads().answered(); })) << why();
    frames.advance(0.5);
    EXPECT_TRUE(session->ads().banners().isEmpty());
    // The strip is there, hidden: no frame and no picture drawn in its place.
    QQuickItem* strip = test::findItem(view.get(), QStringLiteral("adsStrip"), false);
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isVisible()) << "a blank banner strip";
    EXPECT_FALSE(test::findItem(view.get(), QStringLiteral("adBanner0")));
    ASSERT_TRUE(control(QStringLiteral("ads"), {QStringLiteral("on=1")}).contains(QLatin1String("\"valid\"")));
    expectNoWarnings();
}

TEST_F(LobbyScreens, Pool201AtSixSeatsListsOnlyThoseAndSeats)
{
    guestToLobby();
    // 960 by 432 is the 20:9 shape: 960 / 432 = 2.22 = 20 / 9.
    resizeWindow({960, 432});
    shoot(QStringLiteral("lobby-phone.png"));
    ASSERT_TRUE(click(QStringLiteral("practiceGameBtn")));
    ASSERT_TRUE(click(QStringLiteral("poolRummyBtn201")));
    frames.advance(1.0);
    PoolRummyView& pool = session->pool();
    EXPECT_EQ(pool.headerTitleText(), QStringLiteral("201 Pool"));
    ASSERT_TRUE(click(QStringLiteral("sixPlayerBtn")));
    ASSERT_FALSE(pool.entryFees().isEmpty());
    // Starts below zero so that a free table may come first. Fees are compared as numbers because
    // text order would put "100" before "25"; equal neighbours pass.
    double last = -1;
    for (EntryFee* row : pool.entryFees()) {
        EXPECT_EQ(row->record().pool_game_type, QStringLiteral("201"));
        EXPECT_EQ(row->record().number_of_players_per_table, 6);
        const double fee = row->record().entry_fee.toDouble();
        EXPECT_GE(fee, last) << "fees ascend as numbers";
        last = fee;
    }
    shoot(QStringLiteral("lobby-pool201.png"));
    playRow(0);
    EXPECT_EQ(client().table().snapshot()->gameModel.pool_game_type, QStringLiteral("201"));
    EXPECT_EQ(client().table().snapshot()->gameModel.number_of_players_per_table, 6);
    // Six seats round the table on the phone-sized window, the own turn with its buttons.
    GamePlayManager& hand = client().hand();
    // At six seats other players may have their turns first, hence the longer wait. The picture
    // needs the own turn with the animation over, when the buttons are up and the cards at rest.
    ASSERT_TRUE(pump([&] { return hand.handCardCount() == 13 && hand.isOwnTurn() && hand.animationFinished(); }, 60000))
        << why();
    frames.advance(0.5);
    shoot(QStringLiteral("room-six-seats.png"));
    expectNoWarnings();
}

// Every table type of practice in one list; the filter keeps the four-seat ones, the
// list view shows them in a column, and a row's Play seats the player at that kind.
TEST_F(LobbyScreens, TheAllTablesListIsFilteredBySeatsAndJoinsFromARow)
{
    guestToLobby();
    ASSERT_TRUE(click(QStringLiteral("practiceGameBtn")));
    ASSERT_TRUE(click(QStringLiteral("allTablesBtn")));
    GameListView& list = session->gameList();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::gameListView); })) << why();
    frames.advance(1.2); // the filter takes its bands a second after it is made
    const int all = int(list.records().size());
    ASSERT_GT(all, 6);
    // Everything is shown before the filter is touched, so a smaller count later can only come
    // from the filter.
    ASSERT_EQ(list.shownCount(), all);
    QSet<QString> kinds;
    for (const GameListRecord* r : list.records()) {
        EXPECT_EQ(r->game().game_type, Constants::GAME_TYPE::PRACTICE);
        kinds << r->game().game_sub_type;
    }
    EXPECT_EQ(kinds.size(), 3) << "Points, Pool and Deals together";
    shoot(QStringLiteral("lobby-all-tables.png"));

    ASSERT_TRUE(click(QStringLiteral("FilterBtn")));
    ASSERT_TRUE(list.filter()->panelShown());
    ASSERT_TRUE(click(QStringLiteral("FOUR_Players")));
    frames.advance(0.2);
    shoot(QStringLiteral("lobby-filter.png"));
    ASSERT_TRUE(click(QStringLiteral("ApplyBtn")));
    EXPECT_FALSE(list.filter()->panelShown());
    int four = 0;
    // The filter hides records but does not remove them. Walking the whole list therefore checks
    // both sides: four-seat rows are shown and the others are not.
    for (const GameListRecord* r : list.records()) {
        EXPECT_EQ(r->shown(), r->MaxPlayers() == 4) << r->game().id.toStdString();
        four += r->MaxPlayers() == 4;
    }
    // Without at least one four-seat table the count below could match at zero and there would be
    // no row to join.
    ASSERT_GT(four, 0);
    EXPECT_EQ(list.shownCount(), four);
    ASSERT_TRUE(click(QStringLiteral("SlideViewBtn")));
    EXPECT_FALSE(list.filter()->gridShown());
    frames.advance(0.2);
    shoot(QStringLiteral("lobby-all-tables-list.png"));

    // The index is the place in the full list, hidden rows included, because the join buttons are
    // numbered that way. If records 0 to 2 are hidden and 3 is shown, the button is JoinTableBtn3.
    int first = -1;
    for (int i = 0; i < list.records().size() && first < 0; ++i)
        if (list.records()[i]->shown())
            first = i;
    // A copy, so the comparison after the join does not depend on the list still holding this
    // record.
    const GameListModel chosen = list.records()[first]->game();
    ASSERT_TRUE(click(QStringLiteral("JoinTableBtn%1").arg(first)));
    ASSERT_TRUE(pump([&] { return seated() && client().table().snapshot(); }, 30000)) << why();
    EXPECT_EQ(client().table().snapshot()->gameModel.id, chosen.id);
    EXPECT_EQ(client().table().snapshot()->gameModel.number_of_players_per_table, 4);
    expectNoWarnings();
}

TEST_F(LobbyScreens, ACashJoinPassesTheLocationCheckWithTheDesktopPosition)
{
    guestToLobby();
    // The guest needs a deposit to pay a cash entry fee, so this comes before the list is opened.
    const QString credited = control("credit", {"unique_name=" + lobby().usernameText(), "deposit=500"});
    ASSERT_TRUE(credited.contains("credited")) << credited.toStdString();
    ASSERT_TRUE(click(QStringLiteral("cashGameBtn")));
    ASSERT_TRUE(click(QStringLiteral("pointRummyBtn")));
    frames.advance(1.0);
    ASSERT_FALSE(session->points().entryFees().isEmpty());
    EXPECT_EQ(session->points().entryFees().first()->record().game_type, Constants::GAME_TYPE::CASH);
    playRow(0);
    EXPECT_EQ(client().table().snapshot()->gameModel.game_type, Constants::GAME_TYPE::CASH);
    expectNoWarnings();
}

TEST_F(LobbyScreens, ABlockedAccountMayPlayPracticeButNotCash)
{
    guestToLobby();
    ASSERT_TRUE(control("block", {"unique_name=" + lobby().usernameText()}).contains("blocked"));
    // The sign-in's own profile fetch may still answer "Active" after the block:
    // the header is asked again until the status settles, as each lobby show does.
    int frame = 0;
    // The header is asked for on checks 0, 30, 60 and so on, and the status is tested on each one.
    // Asking every time would pile up requests while earlier answers are still on their way.
    ASSERT_TRUE(pump([&] {
        if (frame++ % 30 == 0)
            lobby().UpdateHeader();
        return CacheMemory::PlayerStatus == QLatin1String("Block");
    })) << why();
    ASSERT_TRUE(click(QStringLiteral("pointRummyBtn")));
    frames.advance(1.0);
    // Not playRow(), which would wait for a seat: here the click must end in the alert. The same
    // account then sits down at a practice table below.
    ASSERT_TRUE(clickIn(QStringLiteral("entryFee0"), QStringLiteral("PlayBtn")));
    EXPECT_EQ(takeAlert(), QStringLiteral("Your Account Is Restricted Kindly Contact Us"));
    ASSERT_TRUE(click(QStringLiteral("backBtn")));
    frames.advance(1.0);
    ASSERT_TRUE(click(QStringLiteral("practiceGameBtn")));
    ASSERT_TRUE(click(QStringLiteral("pointRummyBtn")));
    frames.advance(1.0);
    playRow(0);
    expectNoWarnings();
}

TEST_F(LobbyScreens, APrivateTableIsCreatedSharedAndJoinedByCode)
{
    guestToLobby();
    ASSERT_TRUE(click(QStringLiteral("practiceGameBtn")));
    ASSERT_TRUE(click(QStringLiteral("privateTableBtn")));
    EXPECT_TRUE(lobby().isPrivateTable());
    frames.advance(1.0);
    shoot(QStringLiteral("lobby-private.png"));
    ASSERT_TRUE(click(QStringLiteral("createTableBtn")));
    frames.advance(1.0);
    shoot(QStringLiteral("lobby-private-games.png"));
    ASSERT_TRUE(click(QStringLiteral("pointGameBtn")));
    frames.advance(1.0);
    ASSERT_TRUE(clickIn(QStringLiteral("entryFee0"), QStringLiteral("PlayBtn")));
    // Nothing else is clicked before the seat is awaited, so takeAlert() has to accept the
    // question as well as return its text.
    EXPECT_EQ(takeAlert(), QStringLiteral("Are you sure, do you want to Create Private Table?"));
    ASSERT_TRUE(pump([&] { return seated() && ui().isScreenShowing(Screens::sharePrivateTableCode); }, 30000)) << why();
    const QString code = CacheMemory::privateTableCode;
    ASSERT_FALSE(code.isEmpty());
    // For a private table the code is the table's id itself, which is why the second player can
    // send it as table_id.
    EXPECT_EQ(CacheMemory::RunningTableId, code);
    frames.advance(0.5);
    EXPECT_EQ(shown(QStringLiteral("tableIdCode")), QStringLiteral("Table Code: ") + code);
    ASSERT_TRUE(click(QStringLiteral("copyCodeBtn")));
    EXPECT_EQ(sheet->copied.value(0), code);
    shoot(QStringLiteral("lobby-private-code.png"));
    frames.advance(1.1);
    ASSERT_TRUE(click(QStringLiteral("shareCodeBtn")));
    EXPECT_EQ(sheet->shared.value(0), QStringLiteral("Come, lets play rummy. Join our private table using this Table ID ")
                                           + code + "\n" + DeploymentSettings::current().site);

    // A second player joins by the code over their own session.
    test::SecondSeat friendSeat(house);
    ASSERT_TRUE(friendSeat.signIn()) << friendSeat.failure.toStdString();
    const auto joined = friendSeat.request(QStringLiteral("JOIN_PRIVATE_TABLE"), {{"table_id", code}});
    ASSERT_TRUE(joined) << friendSeat.failure.toStdString();
    EXPECT_EQ(joined->value("status").toString(), QStringLiteral("valid")) << joined->value("message").toString().toStdString();
    EXPECT_EQ(joined->value("data").toString(), code);
    expectNoWarnings();
}

TEST_F(LobbyScreens, ARunningGameIsListedAndRejoinedFromTheOngoingList)
{
    guestToLobby();
    ASSERT_TRUE(click(QStringLiteral("practiceGameBtn")));
    ASSERT_TRUE(click(QStringLiteral("pointRummyBtn")));
    frames.advance(1.0);
    playRow(0);
    ASSERT_TRUE(pump([&] { return client().hand().handCardCount() == 13; }, 40000)) << why();
    // Kept before the table is reset, since the running id may be cleared on the way back to the
    // lobby. It is what the listed and the re-joined table are compared with.
    const QString tableId = CacheMemory::RunningTableId;
    // Back to the lobby without leaving the table: the seat stays the player's.
    client().table().ResetTable();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !ui().isScreenShowing(Screens::gameRoom); }))
        << why();
    frames.advance(1.0);
    // The lobby comes back on the list the player sat down from.
    EXPECT_TRUE(session->points().showing());
    ASSERT_TRUE(click(QStringLiteral("backBtn")));
    frames.advance(1.0);
    // Clicked twice on purpose, so that a second fetch starts before the first has been waited
    // for. The single row expected below shows that the answers do not add up.
    ASSERT_TRUE(click(QStringLiteral("onGoingGameBtn")));
    ASSERT_TRUE(click(QStringLiteral("onGoingGameBtn")));
    OnGoingGameList& list = session->onGoingGames();
    ASSERT_TRUE(pump([&] { return list.showing() && !ui().isLoaderShowing(); })) << why();
    frames.advance(0.5);
    ASSERT_EQ(list.games().size(), 1) << "two quick fetches never duplicate rows";
    EXPECT_EQ(list.games().first().id, tableId);
    shoot(QStringLiteral("lobby-ongoing.png"));
    // Every event is collected, and from before the click. currentEvent() holds just the latest
    // one, so the re-join event could be overtaken by the next snapshot before the wait looks at
    // it.
    QStringList events;
    QObject::connect(&client().table(), &GameTableEventHandler::snapshotChanged, view.get(),
                     [&] { events << client().table().currentEvent(); });
    ASSERT_TRUE(click(QStringLiteral("joinBtn0")));
    ASSERT_TRUE(pump([&] { return seated() && events.contains(Constants::GAME_TABLE_EVENT::EXISTING_PLAYER_JOIN_TABLE); },
                     30000))
        << why();
    EXPECT_EQ(CacheMemory::RunningTableId, tableId);
    // At least 13, not exactly: a player who comes back in the middle of an own turn may hold 14
    // cards, the picked one included.
    ASSERT_TRUE(pump([&] { return client().hand().handCardCount() >= 13; }, 30000)) << why();
    expectNoWarnings();
}

} // namespace

namespace {

// A tournament the house opens after log-in reaches the list through its pushes;
// registering raises the count, and closing it disables Register, both live.
TEST_F(LobbyScreens, ATournamentIsJoinedAndFollowsTheHousesPushes)
{
    guestToLobby();
    ASSERT_TRUE(control(QStringLiteral("tournament"), {QStringLiteral("id=sunday-free"), QStringLiteral("title=Sunday Freeroll"),
                                                       QStringLiteral("cash=0"), QStringLiteral("max_players=50"),
                                                       QStringLiteral("entry_fee=100"), QStringLiteral("starts_in_minutes=90")})
                    .contains(QLatin1String("\"valid\"")));
    ASSERT_TRUE(pump([&] {
        return std::any_of(CacheMemory::TournamentList.begin(), CacheMemory::TournamentList.end(),
                           [](const TournamentListModel& t) { return t.id == QLatin1String("sunday-free"); });
    })) << why();
    ASSERT_TRUE(click(QStringLiteral("tournamentsBtn")));
    ASSERT_TRUE(pump([&] { return !session->tournaments().tournamentHolders().isEmpty(); })) << why();
    frames.advance(0.5);
    TournamentHolder* row = nullptr;
    int index = -1;
    const auto rows = session->tournaments().tournamentHolders();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i]->tournamentId() == QLatin1String("sunday-free")) {
            row = rows[i];
            index = i;
        }
    ASSERT_TRUE(row);
    EXPECT_GE(rows.size(), 2) << "the house's own tournaments are listed too";
    EXPECT_EQ(row->tournamentJoinedPlayersCount(), QStringLiteral("0/50"));
    ASSERT_TRUE(row->registerUsable());
    ASSERT_TRUE(clickIn(QStringLiteral("tournamentHolder%1").arg(index), QStringLiteral("registerButton")));
    const QString answer = takeAlert();
    EXPECT_FALSE(answer.isEmpty());
    ASSERT_TRUE(pump([&] { return row->tournamentJoinedPlayersCount() == QLatin1String("1/50"); })) << answer.toStdString() << why();
    // The button says the registration is the player's, and takes no second one.
    EXPECT_TRUE(row->registered());
    EXPECT_FALSE(row->registerUsable());
    frames.advance(0.3);
    draw();
    QQuickItem* card = test::findItem(view.get(), QStringLiteral("tournamentHolder%1").arg(index));
    ASSERT_TRUE(card);
    QQuickItem* button = card->findChild<QQuickItem*>(QStringLiteral("registerButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Registered"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(row->stateText(), QStringLiteral("Registration open  ·  You are registered"));
    shoot(QStringLiteral("tournaments-open.png"));
    ASSERT_TRUE(control(QStringLiteral("tournament"), {QStringLiteral("id=sunday-free"), QStringLiteral("status=running")})
                    .contains(QLatin1String("\"valid\"")));
    ASSERT_TRUE(pump([&] { return row->stateText().startsWith(QLatin1String("Running")); })) << why();
    EXPECT_EQ(row->tournamentJoinedPlayersCount(), QStringLiteral("1/50")) << "a new state keeps the registrations";
    // A running tournament the player is in says so, not "Closed".
    EXPECT_EQ(row->stateText(), QStringLiteral("Running  ·  You are registered"));
    EXPECT_EQ(row->registerText(), QStringLiteral("Registered"));
    EXPECT_FALSE(row->registerUsable());
    frames.advance(0.3);
    shoot(QStringLiteral("tournaments-closed.png"));

    // Shown again, the rows come from the house's list, which marks the player's own.
    ASSERT_TRUE(click(QStringLiteral("backBtn")));
    ASSERT_TRUE(pump([&] { return !session->tournaments().showing(); })) << why();
    frames.advance(0.5);
    for (TournamentListModel& t : CacheMemory::TournamentList)
        if (t.id == QLatin1String("sunday-free"))
            EXPECT_TRUE(t.is_registered) << "the house's list says who is registered";
    ASSERT_TRUE(click(QStringLiteral("tournamentsBtn")));
    ASSERT_TRUE(pump([&] { return !session->tournaments().tournamentHolders().isEmpty(); })) << why();
    frames.advance(0.5);
    for (TournamentHolder* again : session->tournaments().tournamentHolders())
        EXPECT_EQ(again->registered(), again->tournamentId() == QLatin1String("sunday-free")) << again->tournamentId().toStdString();
    expectNoWarnings();
}

} // namespace

namespace {

// The wheel's spin lands, the house credits the prize and says when the next spin
// is due, which a log-out does not forget; a spin the house refuses (its period
// changed meanwhile) shows the house's message and its time, and credits nothing.
TEST_F(LobbyScreens, AFreeSpinIsCreditedByTheHouseAndAnEarlyOneRefused)
{
    guestToLobby();
    const QString name = lobby().usernameText();
    auto coins = [&] {
        const QString reply = control(QStringLiteral("credit"), {"unique_name=" + name});
        return QJsonDocument::fromJson(reply.toUtf8()).object().value("data").toObject().value("wallet").toObject().value("coins").toInt();
    };
    const int before = coins();
    ASSERT_TRUE(click(QStringLiteral("fortuneWheelBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::fortuneWheelPanel); }));
    frames.advance(0.5);
    ASSERT_TRUE(session->wheel().spinEnabled());
    ASSERT_TRUE(click(QStringLiteral("SpinBtn")));
    ASSERT_TRUE(pump([&] { return session->wheel().spinning() && session->wheel().angle() > 90; }));
    shoot(QStringLiteral("wheel-spinning.png"));
    ASSERT_TRUE(pump([&] { return session->wheel().prizePanelShown(); }, 30000)) << why();
    const int prize = session->wheel().prizeText().toInt();
    EXPECT_GT(prize, 0);
    EXPECT_EQ(takeAlert(), QStringLiteral("%1 coins have been added to your wallet").arg(prize));
    EXPECT_EQ(coins(), before + prize);
    ASSERT_TRUE(pump([&] { return lobby().coinsText() == Formatter::count(before + prize); })) << why();
    EXPECT_TRUE(session->wheel().timerText().startsWith(QLatin1String("Next Free Turn :03:59")))
        << session->wheel().timerText().toStdString();
    frames.advance(0.3);
    shoot(QStringLiteral("wheel-prize.png"));
    ASSERT_TRUE(click(QStringLiteral("OKBtn")));
    frames.advance(0.8);

    // The settings file forgets the spin (as a log-out empties it): the house does not.
    store->deleteKey(QString::fromLatin1(FortuneWheel::storeKey));
    ASSERT_TRUE(click(QStringLiteral("fortuneWheelBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::fortuneWheelPanel) && !ui().isLoaderShowing(); }));
    frames.advance(0.5);
    EXPECT_FALSE(session->wheel().spinEnabled());
    EXPECT_TRUE(shown(QStringLiteral("TimerText")).startsWith(QLatin1String("Next Free Turn :03:59")))
        << shown(QStringLiteral("TimerText")).toStdString();
    ASSERT_TRUE(click(QStringLiteral("CloseBtn")));
    frames.advance(0.8);

    // The operator shortens the period: the wheel offers a spin; lengthened again before
    // the tap, the house refuses it with its message and the true time.
    ASSERT_TRUE(control(QStringLiteral("wheel_period"), {QStringLiteral("seconds=0")}).contains(QLatin1String("\"valid\"")));
    ASSERT_TRUE(click(QStringLiteral("fortuneWheelBtn")));
    ASSERT_TRUE(pump([&] { return session->wheel().spinEnabled(); })) << why();
    frames.advance(0.5);
    ASSERT_TRUE(control(QStringLiteral("wheel_period"), {QStringLiteral("seconds=7200")}).contains(QLatin1String("\"valid\"")));
    ASSERT_TRUE(click(QStringLiteral("SpinBtn")));
    EXPECT_EQ(takeAlert(), QStringLiteral("Your next free spin is not due yet"));
    EXPECT_FALSE(session->wheel().prizePanelShown());
    EXPECT_EQ(session->wheel().noticeText(), QStringLiteral("Your next free spin is not due yet"));
    EXPECT_TRUE(session->wheel().timerText().startsWith(QLatin1String("Next Free Turn :01:59")))
        << session->wheel().timerText().toStdString();
    EXPECT_EQ(coins(), before + prize);
    expectNoWarnings();
}

} // namespace
