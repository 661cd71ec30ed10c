// Play-time care on the manual clock: the count kept per account and per day
// through a restart, the reminder offered only between deals and never in the
// player's own turn, Back to lobby leaving the table, and the daily limit closing
// new tables while a running one plays on.
#include "foundation/Formatter.h"
#include "app/PlayTimeCare.h"
#include "platform/settings/MemorySettingsStore.h"
#include "shell/PlayTime.h"
#include "shell/UIManager.h"
#include "tests/support/ManualFrames.h"

#include <gtest/gtest.h>

using namespace rummy;

namespace {

TEST(PlayTimeText, ReadsInHoursAndMinutes)
{
    EXPECT_EQ(Formatter::duration(0), QStringLiteral("0 s"));
    EXPECT_EQ(Formatter::duration(45 * 60 + 59), QStringLiteral("45 min"));
    EXPECT_EQ(Formatter::duration(62 * 60), QStringLiteral("1 h 02 min"));
    EXPECT_EQ(PlayTimeCare::reminderText(62 * 60), QStringLiteral("You have played for 1 h 02 min. Take a break?"));
}

TEST(PlayTimeStore, TheCountSurvivesARestartForItsAccountAndDayOnly)
{
    MemorySettingsStore store;
    QDate today(2026, 12, 25);
    {
        // The clock reads `today` by reference, so the test can change the date later without
        // building a new PlayTime.
        PlayTime time(store, [&] { return today; });
        time.setAccount(QStringLiteral("ravi"));
        time.setReminderMinutes(30);
        time.addPlayed(20 * 60);
        // Saved explicitly before the block ends; the second object shares nothing with this one
        // but the store.
        time.save();
    }
    PlayTime again(store, [&] { return today; });
    again.setAccount(QStringLiteral("ravi"));
    EXPECT_EQ(int(again.todaySeconds()), 20 * 60);
    EXPECT_EQ(again.reminderMinutes(), 30);
    again.setAccount(QStringLiteral("meera"));
    EXPECT_EQ(again.todaySeconds(), 0.0) << "another account counts apart";
    EXPECT_EQ(again.reminderMinutes(), 60) << "the default interval";
    again.setAccount(QStringLiteral("ravi"));
    today = today.addDays(1);
    // The date moved without another setAccount(), so the day is looked up when the count is read.
    EXPECT_EQ(again.todaySeconds(), 0.0) << "a new day starts from nothing";
}

class PlayTimeCareTest : public ::testing::Test
{
protected:
    test::ManualFrames frames;
    MemorySettingsStore store;
    std::unique_ptr<UIManager> ui;
    std::unique_ptr<PlayTime> time;
    std::unique_ptr<PlayTimeCare> care;
    // The probes read these flags live, so a test can change the table's state between frames.
    bool onTable = true, between = false, ownTurn = false;
    int leaves = 0;

    void SetUp() override
    {
        SettingsStore::setInstance(&store);
        ui = std::make_unique<UIManager>(frames.loop, nullptr);
        // A fixed date keeps a run from crossing into a new day and losing its count.
        time = std::make_unique<PlayTime>(store, [] { return QDate(2026, 12, 25); });
        PlayTimeCare::Probes probes;
        probes.account = [] { return QStringLiteral("ravi"); };
        probes.tableOnScreen = [this] { return onTable; };
        probes.betweenDeals = [this] { return between; };
        probes.ownTurn = [this] { return ownTurn; };
        probes.leaveTable = [this] { ++leaves; };
        care = std::make_unique<PlayTimeCare>(frames.loop, *ui, *time, probes);
    }
    void TearDown() override
    {
        // Torn down before `ui`, which it was built on; the global store pointer is cleared last,
        // as the store itself dies with the fixture.
        care.reset();
        ui.reset();
        SettingsStore::setInstance(nullptr);
    }
    // Minutes at the table in one-second frames.
    void play(int minutes) { frames.step(minutes * 60, 1.0); }
};

TEST_F(PlayTimeCareTest, OnlyTheTimeATableIsOnScreenCounts)
{
    play(5);
    onTable = false;
    play(5);
    // Ten minutes pass but only the first five count, about 300 s; the tolerance of 2 s allows for
    // the frames at the edges.
    EXPECT_NEAR(time->todaySeconds(), 5 * 60, 2);
}

TEST_F(PlayTimeCareTest, TheBreakIsOfferedBetweenDealsOnlyAndNeverInTheOwnTurn)
{
    // One minute past the default interval of 60, so the reminder is due and only the running deal
    // holds it back.
    play(61);
    EXPECT_FALSE(ui->isAlertShowing()) << "a deal is being played";
    between = true;
    ownTurn = true;
    frames.step(5, 1.0);
    EXPECT_FALSE(ui->isAlertShowing()) << "never in the player's own turn";
    ownTurn = false;
    frames.step(1, 1.0);
    ASSERT_TRUE(ui->isAlertShowing());
    // 61 minutes plus the 5 + 1 frames since make 3666 s, which reads as 1 h 01 min.
    EXPECT_EQ(ui->alertPopUp().descriptionText(), QStringLiteral("You have played for 1 h 01 min. Take a break?"));
    ui->alertPopUp().OnAccept(); // Keep playing
    frames.step(60, 1.0);
    EXPECT_FALSE(ui->isAlertShowing()) << "the next reminder waits for the next interval";
    EXPECT_EQ(leaves, 0);
    play(60);
    ASSERT_TRUE(ui->isAlertShowing());
    ui->alertPopUp().OnReject(); // Back to lobby
    frames.step(60, 1.0);
    // Still 1 after sixty more frames, so the table is left once and not again on each frame.
    EXPECT_EQ(leaves, 1);
}

TEST_F(PlayTimeCareTest, TheDailyLimitClosesNewTablesButNotTheRunningGame)
{
    frames.step(1, 1.0); // the account is known from the first frame on
    // Set after that first frame because the reminder interval is kept per account.
    time->setReminderMinutes(0);
    time->setDailyLimitMinutes(60);
    // 1 s + 3540 s = 3541 s stays under the limit of 3600 s; the two minutes below bring it to
    // 3661 s.
    play(59);
    EXPECT_FALSE(care->tablesClosed());
    between = true;
    play(2);
    EXPECT_FALSE(ui->isAlertShowing()) << "no reminder when reminders are off; the game is not stopped";
    EXPECT_EQ(leaves, 0);
    EXPECT_TRUE(care->tablesClosed());
    // The frames past the limit raised no alert by themselves; the message is expected once
    // tablesClosed() has been asked.
    EXPECT_EQ(ui->alertPopUp().descriptionText(), PlayTimeCare::limitMessage);
}

// A day at a Points table on the manual clock: each deal is ten minutes of play,
// then its result, the house's game end and the next deal. The reminder (every
// 30 minutes) opens over a result, stands through the game end, is put away as
// "Keep playing" when the next deal deals, and never covers the player's turn.
TEST_F(PlayTimeCareTest, ADaysPlayKeepsTheReminderBetweenDealsAndOffTheTurn)
{
    frames.step(1, 1.0);
    time->setReminderMinutes(30);
    time->setDailyLimitMinutes(110);
    int reminders = 0, turnsCovered = 0;
    auto deal = [&] {
        between = false;
        care->dealDealt();
        for (int second = 0; second < 10 * 60; ++second) {
            ownTurn = (second / 30) % 2 == 0;
            frames.step(1, 1.0);
            if (ownTurn && ui->isAlertShowing() && ui->alertPopUp().descriptionText() != PlayTimeCare::limitMessage)
                ++turnsCovered;
        }
        ownTurn = false;
    };
    auto result = [&] {
        between = true;
        frames.step(5, 1.0);
        if (care->asking())
            ++reminders;
        // The house's game end closes the table's questions, not the reminder.
        ui->closeAlert();
        frames.step(5, 1.0);
    };

    deal();
    deal();
    deal();
    result();
    ASSERT_TRUE(ui->isAlertShowing()) << "30 minutes played: offered over the result";
    EXPECT_EQ(ui->alertPopUp().descriptionText(), QStringLiteral("You have played for 30 min. Take a break?"));
    EXPECT_EQ(leaves, 0) << "the game end did not answer Back to lobby for the player";

    deal(); // left unanswered into the next deal: put away as Keep playing
    EXPECT_FALSE(care->asking());
    EXPECT_EQ(leaves, 0);
    EXPECT_EQ(turnsCovered, 0);

    result();
    EXPECT_TRUE(care->asking()) << "offered again between the next two deals";
    ui->alertPopUp().OnAccept(); // Keep playing
    frames.step(1, 1.0);
    EXPECT_FALSE(ui->isAlertShowing());

    for (int d = 0; d < 7; ++d) {
        deal();
        result();
        if (care->asking())
            ui->alertPopUp().OnAccept();
        frames.step(1, 1.0);
    }
    EXPECT_EQ(turnsCovered, 0);
    EXPECT_GE(reminders, 4) << "one about every 30 minutes of play";
    EXPECT_EQ(leaves, 0);
    EXPECT_TRUE(care->tablesClosed()) << "110 minutes played: the daily limit; played " << time->todaySeconds();
    EXPECT_EQ(ui->alertPopUp().descriptionText(), PlayTimeCare::limitMessage);
}

TEST_F(PlayTimeCareTest, AReminderTakenOverByAnotherAlertComesBackOnceThatIsAnswered)
{
    frames.step(1, 1.0);
    time->setReminderMinutes(30);
    play(31);
    between = true;
    frames.step(1, 1.0);
    ASSERT_TRUE(care->asking());
    ui->showAlert(QStringLiteral("Your opponent left the table.")); // the server's message replaces it
    frames.step(1, 1.0);
    ui->alertPopUp().OnAccept();
    frames.step(2, 1.0);
    EXPECT_EQ(leaves, 0);
    ASSERT_TRUE(ui->isAlertShowing()) << "still between deals: the reminder is offered again, not lost for the interval";
    EXPECT_EQ(ui->alertPopUp().descriptionText(), QStringLiteral("You have played for 31 min. Take a break?"));
}

} // namespace
