// The lobby's own rules with no session behind it: which tables a list shows and in
// what order, the texts of an entry-fee row, the restriction on blocked accounts,
// the double-tap rest of Play, and the tiles of the Cash / Practice switch.
#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "platform/settings/MemorySettingsStore.h"
#include "screens/lobby/EntryFee.h"
#include "screens/lobby/GameListFilter.h"
#include "screens/lobby/LobbyView.h"
#include "shell/PictureCache.h"
#include "shell/UIManager.h"
#include "tests/support/ManualFrames.h"
#include "webapi/APIManager.h"

#include <gtest/gtest.h>

using namespace rummy;

namespace {

namespace Type = Constants::GAME_TYPE;
namespace Sub = Constants::GAME_SUB_TYPE;

// Builds a table row with the fields these tests read. The fee is text, as in the model, so it can
// also be something that is no number. lobby_seating is fixed at 3, which is where "Open Table: 3"
// comes from further down.
GameListModel game(const QString& id, const QString& type, const QString& sub, const QString& fee, double point = 0,
                   const QString& pool = {}, int seats = 2)
{
    GameListModel g;
    g.id = id;
    g.game_type = type;
    g.game_sub_type = sub;
    g.entry_fee = fee;
    g.point_value = point;
    g.pool_game_type = pool;
    g.number_of_players_per_table = seats;
    g.lobby_seating = QStringLiteral("3");
    return g;
}

// Reduces a list to its ids in order, so one comparison checks both the selection and the sorting.
QStringList ids(const QList<GameListModel>& games)
{
    QStringList out;
    for (const GameListModel& g : games)
        out << g.id;
    return out;
}

TEST(GameListFilterTest, PicksOneKindAndSortsItForDisplay)
{
    // The input is deliberately out of order. For practice pool 101 the filter leaves 100, 20,
    // "free" and 20.00; sorted, "free" leads, the two twenties keep their input order and 100 ends
    // the list.
    const QList<GameListModel> all{
        game("pool-100", Type::PRACTICE, Sub::POOL, "100", 0, "101"),
        game("pool-20", Type::PRACTICE, Sub::POOL, "20", 0, "101"),
        game("pool-50-201", Type::PRACTICE, Sub::POOL, "50", 0, "201"),
        game("pool-20-cash", Type::CASH, Sub::POOL, "20", 0, "101"),
        game("pool-bad", Type::PRACTICE, Sub::POOL, "free", 0, "101"),
        game("pool-20-six", Type::PRACTICE, Sub::POOL, "20.00", 0, "101", 6),
        game("pool-lower-case", QStringLiteral("practice"), Sub::POOL, "20", 0, "101"),
        game("pts-2", Type::PRACTICE, Sub::POINT, "160", 2),
        game("pts-05", Type::PRACTICE, Sub::POINT, "40", 0.5),
        game("pts-10", Type::PRACTICE, Sub::POINT, "800", 10),
        game("deal-1000", Type::PRACTICE, Sub::DEALS, "1000"),
        game("deal-200", Type::PRACTICE, Sub::DEALS, "200"),
    };
    // The expected ids are in display order, and an empty list means that no table matches.
    struct Case { QString type, sub, pool; QStringList expected; };
    const Case cases[] = {
        // As numbers, "100" after "20"; a fee that is no number first; ties keep their order;
        // the game type matches exactly.
        {Type::PRACTICE, Sub::POOL, "101", {"pool-bad", "pool-20", "pool-20-six", "pool-100"}},
        {Type::PRACTICE, Sub::POOL, "201", {"pool-50-201"}},
        {Type::CASH, Sub::POOL, "101", {"pool-20-cash"}},
        // Points by point value, whatever the fee says; the pool type does not matter.
        {Type::PRACTICE, Sub::POINT, "201", {"pts-05", "pts-2", "pts-10"}},
        {Type::PRACTICE, Sub::DEALS, {}, {"deal-200", "deal-1000"}},
        {Type::CASH, Sub::DEALS, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(GameListFilter::GetGames(all, c.type, c.sub, c.pool)), c.expected)
            << c.type.toStdString() << " " << c.sub.toStdString() << " " << c.pool.toStdString();
}

// A lobby with its alerts recorded, on the manual clock. The lobby is built but not shown, so a
// test that presses its own buttons has to call Show() first.
class LobbyRules : public ::testing::Test
{
protected:
    test::ManualFrames frames;
    MemorySettingsStore store;
    std::unique_ptr<UIManager> ui;
    std::unique_ptr<APIManager> api;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<LobbyView> lobby;

    void SetUp() override
    {
        SettingsStore::setInstance(&store);
        CacheMemory::resetForTest();
        ui = std::make_unique<UIManager>(frames.loop, nullptr);
        api = std::make_unique<APIManager>();
        pictures = std::make_unique<PictureCache>(frames.loop, *api);
        // Built last, because it is given ui, api and pictures and needs all three to exist.
        lobby = std::make_unique<LobbyView>(frames.loop, *ui, *api, *pictures);
        // Has to follow the lobby, which is the context object of the connection.
        SetUpAlerts();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of building, so the lobby goes before the objects it was
        // given. This also ends the alert connection while ui and the list still exist.
        lobby.reset();
        pictures.reset();
        api.reset();
        ui.reset();
        CacheMemory::resetForTest();
        SettingsStore::setInstance(nullptr);
    }

    // Every alert shown, in order.
    QStringList alerts;

    void SetUpAlerts()
    {
        // With the lobby as context, Qt drops the connection when the lobby is destroyed. Each
        // content change adds one entry, which is what lets the tests count alerts.
        QObject::connect(&ui->alertPopUp(), &AlerPopUp::contentChanged, lobby.get(),
                         [this] { alerts << ui->alertPopUp().descriptionText(); });
    }
};

TEST_F(LobbyRules, AnEntryFeeRowWritesItsAmountByKind)
{
    struct Case { GameListModel g; QString amount, prize; };
    GameListModel pool = game("p", Type::CASH, Sub::POOL, "50", 0, "101");
    // The one row with a prize set. The deal and practice pool rows leave it alone and therefore
    // show a prize of zero.
    pool.prize_after_deduction = 90;
    // Point tables show the point value on top and the fee as "Entry"; pool and deal tables show
    // the fee on top and the prize below. Cash is written with the rupee sign and two decimals,
    // practice as plain grouped figures, so 1000.5 becomes ₹1,000.50 and 2500 becomes 2,500.
    const Case cases[] = {
        {game("a", Type::PRACTICE, Sub::POINT, "40", 0.5), "0.5\nPoint", "Entry 40 chips"},
        {game("b", Type::PRACTICE, Sub::POINT, "1600", 2), "2\nPoint", "Entry 1,600 chips"},
        {game("c", Type::CASH, Sub::POINT, "80", 1), QString::fromUtf8("₹1.00\nPoint"), QString::fromUtf8("Entry ₹80.00")},
        {pool, QString::fromUtf8("₹50.00\nPool"), QString::fromUtf8("Prize ₹90.00")},
        {game("d", Type::CASH, Sub::DEALS, "1000.5"), QString::fromUtf8("₹1,000.50\nDeal"), QString::fromUtf8("Prize ₹0.00")},
        {game("e", Type::PRACTICE, Sub::POOL, "2500", 0, "201"), "2,500\nPool", "Prize 0 chips"},
    };
    for (const Case& c : cases) {
        // A new row for each case, since a row can keep its earlier amount, as the end of this
        // test shows.
        EntryFee row(frames.loop, *lobby);
        row.SetGameData(c.g);
        EXPECT_EQ(row.EntryAmount(), c.amount);
        EXPECT_EQ(row.Player(), QStringLiteral("Open Table: 3"));
        EXPECT_EQ(row.prizeText(), c.prize);
    }
    // Another sub-type leaves the amount as it was.
    EntryFee row(frames.loop, *lobby);
    row.SetGameData(game("x", Type::PRACTICE, Sub::POINT, "40", 1));
    row.SetGameData(game("y", Type::PRACTICE, QStringLiteral("Tournament"), "10"));
    EXPECT_EQ(row.EntryAmount(), QStringLiteral("1\nPoint"));
}

TEST_F(LobbyRules, ABlockedAccountIsStoppedAtCashTablesOnly)
{
    struct Case { QString status, type; bool plays; };
    // Both conditions are needed to stop a player: the status "Block" and the cash game type. An
    // empty status counts as not blocked.
    const Case cases[] = {
        {"Block", Type::CASH, false},
        {"Block", Type::PRACTICE, true},
        {"Active", Type::CASH, true},
        {"", Type::CASH, true},
    };
    for (const Case& c : cases) {
        // The list grows over the whole test, so it is emptied to compare this row's alerts alone.
        alerts.clear();
        CacheMemory::PlayerStatus = c.status;
        lobby->FunAndCashToggle(c.type);
        bool played = false;
        // The action is run before the call returns or not at all, so played can be read on the
        // next line.
        lobby->RestrictBlockPlayer([&] { played = true; });
        EXPECT_EQ(played, c.plays) << c.status.toStdString() << " " << c.type.toStdString();
        EXPECT_EQ(alerts, c.plays ? QStringList() : QStringList{"Your Account Is Restricted Kindly Contact Us"});
    }
}

TEST_F(LobbyRules, PlayRestsAfterAPressSoADoubleTapAsksOnce)
{
    // In private-table mode a press asks a question first, and that alert gives the test something
    // to count.
    lobby->setPrivateTable(true);
    EntryFee row(frames.loop, *lobby);
    row.SetGameData(game("g-pts", Type::PRACTICE, Sub::POINT, "40", 0.5));
    row.play();
    EXPECT_FALSE(row.playEnabled());
    EXPECT_EQ(alerts, QStringList{"Are you sure, do you want to Create Private Table?"});
    EXPECT_EQ(row.selectedGameModel()->id, QStringLiteral("g-pts"));
    row.play();
    EXPECT_EQ(alerts.size(), 1) << "the second tap within the rest asks nothing";
    // Just past the rest period. The clock moves by hand, so the small margin costs no real time.
    frames.advance(EntryFee::playRest + 0.05);
    EXPECT_TRUE(row.playEnabled());
    row.play();
    EXPECT_EQ(alerts.size(), 2);
}

TEST_F(LobbyRules, TheSwitchSelectsTheGameTypeAndItsTiles)
{
    // One cash table against three practice ones, so the tile counts differ between the two types.
    // The practice point tables have 2 and 6 seats and still share one tile.
    CacheMemory::GameList = {game("c1", Type::CASH, Sub::POINT, "80", 1), game("p1", Type::PRACTICE, Sub::POINT, "80", 1),
                             game("p2", Type::PRACTICE, Sub::POINT, "160", 2, {}, 6),
                             game("p3", Type::PRACTICE, Sub::DEALS, "200")};
    // Reads the table count of one tile. The chain gives 0 for a missing tile or key as well as
    // for a tile without tables.
    auto tables = [&](int tile) { return lobby->variants().value(tile).toMap().value("tables").toInt(); };
    lobby->FunAndCashToggle(Type::PRACTICE);
    EXPECT_EQ(CacheMemory::GameType, Type::PRACTICE);
    EXPECT_EQ(tables(0), 2);
    EXPECT_EQ(tables(3), 1);
    // Of the four tables c1 alone is cash, so the point tile drops from 2 to 1 and the deals tile
    // from 1 to 0.
    lobby->FunAndCashToggle(Type::CASH);
    EXPECT_EQ(CacheMemory::GameType, Type::CASH);
    EXPECT_EQ(tables(0), 1);
    EXPECT_EQ(tables(3), 0);
    // Anything but "Cash" means practice.
    lobby->FunAndCashToggle(QStringLiteral("cash"));
    // The switch stood at Cash just before, so this proves a real change back to practice.
    EXPECT_EQ(CacheMemory::GameType, Type::PRACTICE);
}

// The table header's "Points(2)" reads the seat count the join leaves in the cache.
TEST_F(LobbyRules, AJoinRemembersTheSeatCount)
{
    // The model holds the seats as a number and the cache as text, hence "6" below.
    lobby->joinTable(game("g", Type::PRACTICE, Sub::POINT, "40", 0.5, {}, 6));
    EXPECT_EQ(CacheMemory::NumberOfPlayers, QStringLiteral("6"));
}

TEST_F(LobbyRules, ButtonsOfAHiddenLobbyDoNothing)
{
    // The lobby has not been shown in this test, so neither press may change the mode or raise an
    // alert.
    lobby->pointRummyBtn();
    lobby->privateTableBtn();
    EXPECT_FALSE(lobby->isPrivateTable());
    EXPECT_TRUE(alerts.isEmpty());
}

} // namespace

namespace {

// Private-table mode lasts from its button until a game-type button, through everything
// the lobby does between (other screens, the Cash / Practice switch).
TEST_F(LobbyRules, PrivateModeLastsUntilAGameTypeButton)
{
    // Shown and given a second of frames first, because a hidden lobby ignores its buttons.
    lobby->Show();
    frames.advance(1.0);
    lobby->privateTableBtn();
    ASSERT_TRUE(lobby->isPrivateTable());
    lobby->FunAndCashToggle(Type::CASH);
    lobby->TorunamentView();
    EXPECT_TRUE(lobby->isPrivateTable());
    struct Case {
        // A pointer to a member function, so one loop can press all four game-type buttons.
        void (LobbyView::*button)();
        const char* name;
    };
    const Case buttons[] = {{&LobbyView::pointRummyBtn, "points"},
                            {&LobbyView::poolRummyBtn101, "pool 101"},
                            {&LobbyView::poolRummyBtn201, "pool 201"},
                            {&LobbyView::dealRummyBtn, "deals"}};
    for (const Case& c : buttons) {
        // Each game-type button ends the mode, so it is switched on again for every row. On the
        // first pass it is already on and has to stay on: the button sets the mode and does not
        // flip it.
        lobby->privateTableBtn();
        ASSERT_TRUE(lobby->isPrivateTable());
        (lobby.get()->*c.button)();
        EXPECT_FALSE(lobby->isPrivateTable()) << c.name;
    }
}

} // namespace
