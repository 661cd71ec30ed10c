// The tournament list on the manual clock: rows from the cache after the entry
// wait, count and state pushes touching only the rows on screen, the data push
// using its own list, a list arriving while the screen is hidden, Register usable
// only while registration is open, and a registration shown for as long as it means
// something.
#include "foundation/CacheMemory.h"
#include "platform/settings/MemorySettingsStore.h"
#include "screens/lobby/TournamentHolder.h"
#include "screens/lobby/TournamentView.h"
#include "shell/UIManager.h"
#include "tests/support/ManualFrames.h"

#include <gtest/gtest.h>

using namespace rummy;

namespace {

// Builds one list entry in which only the id, status and two seat counts vary. The title follows
// the id, so "t1" becomes "Sunday t1", and the fee, date and time are fixed so that tests can
// compare rows with literal text. entry_type and is_registered keep their defaults.
TournamentListModel tournament(const char* id, const char* status, int joined, int max)
{
    TournamentListModel t;
    t.id = QString::fromLatin1(id);
    t.tournament_title = QStringLiteral("Sunday %1").arg(t.id);
    t.entry_value = 25;
    t.tournament_status = QString::fromLatin1(status);
    t.joined_players_count = joined;
    t.max_players = max;
    t.tournament_start_date = QStringLiteral("2026-12-27");
    t.tournament_start_time = QStringLiteral("18:00");
    return t;
}

class TournamentsTest : public ::testing::Test
{
protected:
    test::ManualFrames frames;
    MemorySettingsStore store;
    std::unique_ptr<UIManager> ui;
    TournamentView* view = nullptr;
    // Ids that reached the registerTournament hook, in order of pressing. An empty list is how a
    // test proves that a press was refused.
    QStringList registered;

    void SetUp() override
    {
        // The settings store and the cache are shared by the whole process, so both are put in a
        // known state before the manager and view are built on them.
        SettingsStore::setInstance(&store);
        CacheMemory::resetForTest();
        ui = std::make_unique<UIManager>(frames.loop, nullptr);
        view = new TournamentView(frames.loop, *ui, ui.get());
        ui->registerScreen(view);
        // The hook only records the id and finishes. It does not mark anything as registered, so a
        // test has to play the server's answer itself through markRegistered. Tests step one frame
        // after a press before they read the list.
        view->registerTournament = [this](QString id) -> Task {
            registered << id;
            co_return;
        };
        // t1 is open with 12 of 50 seats taken. t2 is not open yet and has a maximum of 0, which
        // stands for no seat limit. row(0) and row(1) follow this order.
        CacheMemory::TournamentList = {tournament("t1", "REGISTRATION_START", 12, 50), tournament("t2", "CREATED", 0, 0)};
    }
    void TearDown() override
    {
        // The manager goes first, while the cache and the store it was built over are still in
        // place. The store is a member of this fixture, so the global pointer to it must be
        // cleared before the fixture dies.
        ui.reset();
        CacheMemory::resetForTest();
        SettingsStore::setInstance(nullptr);
    }
    // Shows the screen and waits 0.3 s, which outlasts the 0.15 s entry wait, so the rows exist
    // when this returns.
    void open()
    {
        view->Show();
        frames.advance(0.3);
    }
    // An index past the end gives a null pointer and not an assertion, so a test that may have
    // fewer rows should check the list size first.
    TournamentHolder* row(int i) const { return view->tournamentHolders().value(i); }
};

TEST(TournamentEntry, MoneyInRupeesChipsAsChipsAndNothingAsFree)
{
    struct Case { const char* type; double value; const char* shown; };
    // An amount of 0 is "Free" for either type, "chips" matches in any case, and an empty type is
    // treated as money. Rupees carry two decimals and group the last three digits and then pairs,
    // so 100000 reads 1,00,000.00.
    const Case cases[] = {{"Cash", 50, "₹50.00"},   {"Cash", 12.5, "₹12.50"},      {"Chips", 5000, "5,000 chips"},
                          {"chips", 500, "500 chips"}, {"Chips", 0, "Free"}, {"Cash", 0, "Free"}, {"", 25, "₹25.00"},
                          {"Cash", 100000, "₹1,00,000.00"}};
    for (const Case& c : cases) {
        TournamentListModel t;
        t.entry_type = QString::fromLatin1(c.type);
        t.entry_value = c.value;
        // The rupee sign is outside Latin-1, so the expected text has to be read as UTF-8.
        EXPECT_EQ(TournamentHolder::entryText(t), QString::fromUtf8(c.shown)) << c.type << " " << c.value;
    }
}

TEST_F(TournamentsTest, RowsShowTheCachedListAfterTheEntryWait)
{
    view->Show();
    EXPECT_TRUE(view->tournamentHolders().isEmpty()) << "rows come with the entry";
    frames.advance(0.3);
    ASSERT_EQ(view->tournamentHolders().size(), 2);
    EXPECT_EQ(row(0)->tournamentTitle(), QStringLiteral("Sunday t1"));
    EXPECT_EQ(row(0)->entryFeeValue(), QString::fromUtf8("₹25.00"));
    EXPECT_EQ(row(0)->tournamentJoinedPlayersCount(), QStringLiteral("12/50"));
    // 12 of 50 seats fill 0.24 of the bar.
    EXPECT_DOUBLE_EQ(row(0)->fill(), 12.0 / 50);
    EXPECT_EQ(row(0)->startsText(), QStringLiteral("Starts 27 Dec 2026, 6:00 PM"));
    EXPECT_EQ(row(0)->stateText(), QStringLiteral("Registration open"));
    // With max_players at 0 a plain division would be 0/0, which is not a number, so the row has
    // to treat this case separately.
    EXPECT_DOUBLE_EQ(row(1)->fill(), 0.0) << "no seat limit, an empty bar";
    // Both buttons are pressed before the frame runs, so one look at the list shows that t1 went
    // through and that t2, still CREATED, left no trace.
    row(0)->registerBtn();
    row(1)->registerBtn();
    frames.step();
    EXPECT_EQ(registered, QStringList{QStringLiteral("t1")}) << "only an open registration registers";
}

TEST_F(TournamentsTest, RegisterIsRefusedOnceTodaysTablesAreClosed)
{
    bool closed = true;
    // The hook both tells the player and answers whether to stop. It reads the flag by reference,
    // so the test can reopen the tables without replacing the hook.
    view->tablesClosed = [&] {
        if (closed)
            ui->showAlert(QStringLiteral("You have reached today's play limit. New tables open again tomorrow."));
        return closed;
    };
    open();
    row(0)->registerBtn();
    frames.step();
    EXPECT_TRUE(registered.isEmpty()) << "the daily limit holds for tournaments too";
    EXPECT_EQ(ui->alertPopUp().descriptionText(),
              QStringLiteral("You have reached today's play limit. New tables open again tomorrow."));
    closed = false;
    // The same row is pressed again and only the hook's answer differs, which shows that a refused
    // press does not use up the button.
    row(0)->registerBtn();
    frames.step();
    EXPECT_EQ(registered, QStringList{QStringLiteral("t1")});
}

TEST_F(TournamentsTest, CountAndStatePushesTouchTheRowsOnScreen)
{
    open();
    // The count push carries no data, so the cache must be changed before the view is told; the
    // row then reads 13 from there.
    CacheMemory::TournamentList[0].joined_players_count = 13;
    view->UpdateTournamentJoinedPlayersCount();
    EXPECT_EQ(row(0)->tournamentJoinedPlayersCount(), QStringLiteral("13/50"));
    // The address is kept to show that the state push changes this very row object and does not
    // put a new one in its place.
    TournamentHolder* before = row(0);
    // The data push carries its own list; the cache is not read.
    view->ChangeRegisterButtonVisibility({tournament("t1", "REGISTRATION_CLOSE", 13, 50)});
    EXPECT_FALSE(row(0)->registerUsable());
    EXPECT_EQ(row(0), before) << "no rebuild";
    // The pushed status lives only in the row. Since the cache still says registration is open,
    // the next showing has a usable button again.
    EXPECT_EQ(CacheMemory::TournamentList[0].tournament_status, QStringLiteral("REGISTRATION_START"));
    view->DisableTournamentPanel();
    frames.advance(0.8);
    EXPECT_TRUE(view->tournamentHolders().isEmpty()) << "rows exist only while shown";
    open();
    EXPECT_TRUE(row(0)->registerUsable()) << "a new showing rebuilds from the cache";
}

TEST_F(TournamentsTest, AListArrivingWhileHiddenOnlyChangesTheCache)
{
    // The view has not been shown yet, so the refresh may neither raise the loader nor leave a
    // delayed filling that makes rows later.
    view->RefreshTournaments();
    frames.advance(0.5);
    EXPECT_FALSE(ui->isLoaderShowing());
    EXPECT_TRUE(view->tournamentHolders().isEmpty());
    open();
    CacheMemory::TournamentList.append(tournament("t3", "REGISTRATION_START", 1, 10));
    // On a visible screen the refresh removes the rows at once, raises the loader and fills again
    // after its wait: 2 rows, then 0, then 3.
    view->RefreshTournaments();
    EXPECT_TRUE(ui->isLoaderShowing());
    EXPECT_EQ(ui->loader().infoText(), QStringLiteral("Please wait tournaments are Updating..."));
    EXPECT_TRUE(view->tournamentHolders().isEmpty());
    frames.advance(0.3);
    EXPECT_EQ(view->tournamentHolders().size(), 3);
    EXPECT_FALSE(ui->isLoaderShowing());
}

// Pushes that land in the 0.15 s entry wait, in the refresh's own wait, or in the
// 0.6 s exit: never two rows for one tournament.
TEST_F(TournamentsTest, AListPushedDuringTheEntryWaitOrTheExitAddsNoRows)
{
    view->Show();
    // At 0.05 s the entry wait is still running, so the entry and the refresh both want to fill
    // the list. If each added its rows there would be 4.
    frames.advance(0.05);
    view->RefreshTournaments();
    frames.advance(0.5);
    EXPECT_EQ(view->tournamentHolders().size(), 2) << "pushed during the entry wait";
    EXPECT_FALSE(ui->isLoaderShowing());

    view->RefreshTournaments();
    // The refresh is interrupted 0.1 s in by another Show and another refresh. However many
    // fillings were started, only one set of rows may result.
    frames.advance(0.1);
    view->Show();
    view->RefreshTournaments();
    frames.advance(0.5);
    EXPECT_EQ(view->tournamentHolders().size(), 2) << "pushed twice over";

    view->DisableTournamentPanel();
    frames.advance(0.2);
    view->RefreshTournaments();
    frames.advance(0.2);
    // The screen is shown again 0.4 s into the 0.6 s exit. Waiting 1.0 s passes the moment the old
    // exit would have ended, so an exit that still cleared the new rows would be caught.
    view->Show();
    frames.advance(1.0);
    EXPECT_EQ(view->tournamentHolders().size(), 2) << "pushed during the exit, shown again";
    view->DisableTournamentPanel();
    frames.advance(0.3);
    // This refresh comes 0.3 s into the exit, and the check is made at 0.9 s, when the exit is
    // over. A late filling must not put rows or a loader on a hidden screen.
    view->RefreshTournaments();
    frames.advance(0.6);
    EXPECT_TRUE(view->tournamentHolders().isEmpty()) << "no rows once hidden";
    EXPECT_FALSE(ui->isLoaderShowing());
}

// What a row says of the player's registration in each state, whether the server's
// list or its answer to Register told it.
TEST(TournamentRegistration, TheButtonAndTheStateSayWhoIsRegistered)
{
    struct Case
    {
        const char* status;
        bool listed;  // the server's list marks the player
        bool answered; // the server took a Register of this session
        bool usable;
        const char* button;
        const char* state;
    };
    // Only an open registration with neither mark leaves the button usable. Either mark alone
    // gives "Registered", also while closed or running, but COMPLETED and CALL_OFF ignore both
    // marks.
    const Case cases[] = {
        {"REGISTRATION_START", false, false, true, "Register", "Registration open"},
        {"REGISTRATION_START", true, false, false, "Registered", "Registration open  ·  You are registered"},
        {"REGISTRATION_START", false, true, false, "Registered", "Registration open  ·  You are registered"},
        {"CREATED", false, false, false, "Soon", "Registration opens soon"},
        {"REGISTRATION_CLOSE", false, false, false, "Closed", "Registration closed"},
        {"REGISTRATION_CLOSE", true, false, false, "Registered", "Registration closed  ·  You are registered"},
        {"RUNNING", false, false, false, "Closed", "Running"},
        {"RUNNING", true, false, false, "Registered", "Running  ·  You are registered"},
        {"RUNNING", false, true, false, "Registered", "Running  ·  You are registered"},
        {"COMPLETED", true, true, false, "Closed", "Completed"},
        {"CALL_OFF", true, false, false, "Closed", "Called off"},
    };
    for (const Case& c : cases) {
        TournamentListModel t = tournament("t1", c.status, 3, 50);
        t.is_registered = c.listed;
        TournamentHolder row;
        // The details go in first and the answer is added afterwards, the order in which a live
        // row learns them.
        row.ShowTournamentDetails(t);
        if (c.answered)
            row.markRegistered();
        SCOPED_TRACE(std::string(c.status) + (c.listed ? " listed" : "") + (c.answered ? " answered" : ""));
        EXPECT_EQ(row.registerUsable(), c.usable);
        EXPECT_EQ(row.registerText(), QString::fromUtf8(c.button));
        EXPECT_EQ(row.stateText(), QString::fromUtf8(c.state));
    }
}

// A registration the server took shows on the row at once and on the rows of every
// later showing, and a push that does not mark the player (a server that never says)
// does not undo it; the next account meets none of it.
TEST_F(TournamentsTest, ARegistrationStaysShownUntilTheAccountEnds)
{
    open();
    row(0)->registerBtn();
    frames.step();
    ASSERT_EQ(registered, QStringList{QStringLiteral("t1")});
    EXPECT_FALSE(row(0)->registered()) << "not before the server's answer";
    // The view is told by id. It has to mark the visible row and also remember the id, because a
    // later showing builds new rows from a cache that does not hold this answer.
    view->markRegistered(QStringLiteral("t1"));
    EXPECT_TRUE(row(0)->registered());
    EXPECT_FALSE(row(0)->registerUsable());
    row(0)->registerBtn();
    frames.step();
    EXPECT_EQ(registered.size(), 1) << "no second registration";
    // The pushed entry has is_registered unset and a new status. The state text must change to
    // Running and still keep the remembered registration.
    view->ChangeRegisterButtonVisibility({tournament("t1", "RUNNING", 13, 50)});
    EXPECT_EQ(row(0)->stateText(), QStringLiteral("Running  ·  You are registered"));
    view->DisableTournamentPanel();
    frames.advance(0.8);
    open();
    EXPECT_TRUE(row(0)->registered()) << "a new showing keeps the answer";
    EXPECT_FALSE(row(1)->registered());

    // The server's own mark goes with the account too.
    CacheMemory::TournamentList[1].is_registered = true;
    // Two kinds of mark are present here: the remembered answer for t1 and the cached flag of t2.
    // Both must go, and the rows are checked without advancing the clock, so the rebuild has to be
    // immediate.
    view->clearAccount();
    ASSERT_EQ(view->tournamentHolders().size(), 2) << "an open screen is rebuilt";
    EXPECT_FALSE(row(0)->registered());
    EXPECT_FALSE(row(1)->registered());
    EXPECT_FALSE(CacheMemory::TournamentList[1].is_registered);
    EXPECT_TRUE(row(0)->registerUsable());
}

} // namespace
