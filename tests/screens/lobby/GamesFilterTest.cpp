// The filter panel over the all-tables list: the fee bands taken 1 s after it is made,
// seat and band toggles applied together, a toggle changed and changed back leaving
// nothing to apply, and cancel putting the changed toggles back.
#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "platform/settings/MemorySettingsStore.h"
#include "screens/lobby/GameListRecord.h"
#include "screens/lobby/GameListView.h"
#include "screens/lobby/GamesFilter.h"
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
using T = GamesFilter::Toggle;

class GamesFilterTest : public ::testing::Test
{
protected:
    test::ManualFrames frames;
    MemorySettingsStore store;
    std::unique_ptr<UIManager> ui;
    std::unique_ptr<APIManager> api;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<LobbyView> lobby;
    // Owned by the fixture through plain pointers. A row created in a test must be added here to
    // be deleted in TearDown.
    QList<GameListRecord*> rows;
    std::unique_ptr<GamesFilter> filter;

    // The settings store and a clean cache come before the objects that may read them. The lobby
    // is made last because it takes references to the manager, the web calls and the picture
    // cache.
    void SetUp() override
    {
        SettingsStore::setInstance(&store);
        CacheMemory::resetForTest();
        ui = std::make_unique<UIManager>(frames.loop, nullptr);
        api = std::make_unique<APIManager>();
        pictures = std::make_unique<PictureCache>(frames.loop, *api);
        lobby = std::make_unique<LobbyView>(frames.loop, *ui, *api, *pictures);
    }
    // Takes things down against the order of creation. The filter goes before the rows its
    // callback hands out, the rows before the lobby they were built on, and the lobby before the
    // three objects it refers to.
    void TearDown() override
    {
        filter.reset();
        qDeleteAll(rows);
        lobby.reset();
        pictures.reset();
        api.reset();
        ui.reset();
        CacheMemory::resetForTest();
        SettingsStore::setInstance(nullptr);
    }

    // Rows of (fee, seats), and a filter over them with its bands taken.
    void make(const QList<QPair<QString, int>>& tables)
    {
        for (const auto& [fee, seats] : tables) {
            GameListModel g;
            g.game_type = Type::PRACTICE;
            g.game_sub_type = Sub::POOL;
            g.pool_game_type = QStringLiteral("101");
            g.entry_fee = fee;
            g.number_of_players_per_table = seats;
            auto* row = new GameListRecord(*lobby);
            row->SetGameRecordData(g);
            rows << row;
        }
        // The callback returns the list as it stands at each call, so rows must be in place before
        // the delay runs out. The extra 0.1 s steps safely past that moment.
        filter = std::make_unique<GamesFilter>(frames.loop, [this] { return rows; });
        frames.advance(GamesFilter::boundsDelay + 0.1);
    }

    // Lists the visible rows as fee/seats in list order, for example "10/2 30/6", and gives an
    // empty string when the filter hides them all.
    QString shown() const
    {
        QStringList out;
        for (const GameListRecord* r : rows)
            if (r->shown())
                out << r->EntryFee() + "/" + QString::number(r->MaxPlayers());
        return out.join(' ');
    }
};

// Builds the filter by hand, since make() already runs past the delay. One row exists at the start
// and one is added at 0.5 s; at 1.1 s both count, giving 20 to 50.5. The bands are therefore read
// when the delay ends, not when the filter is made.
TEST_F(GamesFilterTest, TheBandsAreTakenOnceASecondAfterTheFilterIsMade)
{
    GameListModel g;
    g.entry_fee = QStringLiteral("20");
    auto* early = new GameListRecord(*lobby);
    early->SetGameRecordData(g);
    rows << early;
    filter = std::make_unique<GamesFilter>(frames.loop, [this] { return rows; });
    frames.advance(0.5);
    EXPECT_TRUE(filter->TotalGameslist().isEmpty()) << "not before the second";
    g.entry_fee = QStringLiteral("50.5");
    auto* late = new GameListRecord(*lobby);
    late->SetGameRecordData(g);
    rows << late;
    frames.advance(0.6);
    EXPECT_EQ(filter->TotalGameslist().size(), 2);
    EXPECT_EQ(filter->LowestEntryFee(), 20);
    EXPECT_EQ(filter->HighestEntryFee(), 50.5);
    EXPECT_EQ(late->EntryFee(), "50.5") << "the fee in its decimal text form";
}

TEST_F(GamesFilterTest, TogglesAppliedShowTheirRows)
{
    struct Case {
        QList<T> on;
        QString shown;
    };
    // With fees from 10 to 30, 10 is low, 20 medium and 30 high. Toggles of one group add up,
    // while the two groups narrow each other: two seats leave 10/2, 30/2 and 20/2, and the high
    // band then keeps 30/2.
    const Case cases[] = {
        {{T::High}, "30/2 30/6"},
        {{T::Medium}, "20/4 20/2"},
        {{T::Low}, "10/2"},
        {{T::High, T::Low}, "10/2 30/2 30/6"},
        {{T::FOUR_Players}, "20/4"},
        {{T::Two_Players, T::SIX_Players}, "10/2 30/2 20/2 30/6"},
        // Seats first, then the bands over what the seats left.
        {{T::Two_Players, T::High}, "30/2"},
        {{T::SIX_Players, T::Low}, ""}, // the six-seat table is at the high fee
        {{T::High, T::Medium, T::Low}, "10/2 20/4 30/2 20/2 30/6"},
    };
    for (const Case& c : cases) {
        make({{"10", 2}, {"20", 4}, {"30", 2}, {"20", 2}, {"30", 6}});
        for (T t : c.on)
            filter->setToggle(t, true);
        filter->OnApplyChanges();
        EXPECT_EQ(shown(), c.shown) << "toggles on: " << c.on.size();
        EXPECT_TRUE(filter->ValueChangedToggles().isEmpty());
        EXPECT_FALSE(filter->panelShown());
        // A new filter per case starts with its toggles off. It goes before the rows it can reach,
        // and the list must be cleared after the deletion, or make() would append to dead pointers
        // and TearDown would delete them twice.
        filter.reset();
        qDeleteAll(rows);
        rows.clear();
    }
}

TEST_F(GamesFilterTest, AllTogglesOffAgainShowEveryRow)
{
    make({{"10", 2}, {"20", 4}, {"30", 6}});
    filter->setToggle(T::FOUR_Players, true);
    filter->OnApplyChanges();
    // Proves that rows were really hidden; without it the final check could pass with a filter
    // that never did anything.
    ASSERT_EQ(shown(), "20/4");
    filter->setToggle(T::FOUR_Players, false);
    filter->OnApplyChanges();
    EXPECT_EQ(shown(), "10/2 20/4 30/6");
    EXPECT_FALSE(filter->FilterMode());
}

TEST_F(GamesFilterTest, AToggleChangedBackLeavesNothingToApply)
{
    make({{"10", 2}, {"20", 4}});
    filter->FilterBtn();
    ASSERT_TRUE(filter->panelShown());
    filter->setToggle(T::FOUR_Players, true);
    filter->setToggle(T::FOUR_Players, false);
    // The list holds toggles that differ from what was last applied, not a log of clicks, so on
    // and off again cancel out.
    EXPECT_TRUE(filter->ValueChangedToggles().isEmpty());
    filter->OnApplyChanges();
    EXPECT_FALSE(filter->panelShown()) << "apply only closes the panel";
    EXPECT_EQ(shown(), "10/2 20/4");
}

// Cancel returns to the last applied state, not to all toggles off: two seats, applied earlier,
// comes back on, and the high band, never applied, goes off.
TEST_F(GamesFilterTest, CancelPutsTheChangedTogglesBack)
{
    make({{"10", 2}, {"20", 4}});
    filter->setToggle(T::Two_Players, true);
    filter->OnApplyChanges();
    filter->FilterBtn();
    filter->setToggle(T::Two_Players, false);
    filter->setToggle(T::High, true);
    filter->DisableFilterPanel();
    EXPECT_TRUE(filter->isOn(T::Two_Players));
    EXPECT_FALSE(filter->isOn(T::High));
    EXPECT_TRUE(filter->ValueChangedToggles().isEmpty()) << "the restore is no change of its own";
    EXPECT_FALSE(filter->panelShown());
    EXPECT_EQ(shown(), "10/2") << "what was applied stays";
}

// The all-tables screen lists every kind of the lobby's mode, with a fresh filter per showing.
TEST_F(GamesFilterTest, TheListHoldsEveryKindOfTheMode)
{
    // Adds a two-seat table to the cached game list, which the view reads when it is shown.
    auto add = [](const QString& id, const QString& type, const QString& sub, const QString& fee, const QString& pool) {
        GameListModel g;
        g.id = id;
        g.game_type = type;
        g.game_sub_type = sub;
        g.entry_fee = fee;
        g.pool_game_type = pool;
        g.number_of_players_per_table = 2;
        CacheMemory::GameList << g;
    };
    CacheMemory::GameList.clear();
    // Added in an order that matches neither the expected result nor the fees, so the list must be
    // ordered by kind: points, pool 101, pool 201, deals. The cash table equals p101 except in its
    // type, so only the mode can keep it out.
    add("deal", Type::PRACTICE, Sub::DEALS, "80", {});
    add("p201", Type::PRACTICE, Sub::POOL, "50", "201");
    add("pts", Type::PRACTICE, Sub::POINT, "40", {});
    add("p101", Type::PRACTICE, Sub::POOL, "20", "101");
    add("cash", Type::CASH, Sub::POOL, "20", "101");
    CacheMemory::GameType = Type::PRACTICE;
    // A local, so it is gone before TearDown resets the lobby it refers to.
    GameListView view(frames.loop, *lobby);
    view.Show();
    QStringList ids;
    for (const GameListRecord* r : view.records())
        ids << r->game().id;
    EXPECT_EQ(ids, (QStringList{"pts", "p101", "p201", "deal"}));
    GamesFilter* first = view.filter();
    ASSERT_NE(first, nullptr);
    view.Hide();
    view.Show();
    EXPECT_NE(view.filter(), first);
}

} // namespace
