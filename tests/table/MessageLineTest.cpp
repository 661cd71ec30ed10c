// The message line: standing text, timed text and the countdowns the dispatcher starts.
#include "TableFixture.h"

using namespace rummy;
using namespace rummy::test;

using MessageLineTest = TableTest;

namespace {

// What the line shows at each whole second from now, for `seconds` + 1 readings.
QStringList readEachSecond(TableTest& t, ManualFrames& frames, const std::function<QString()>& read, int seconds)
{
    // The first reading is taken before the clock moves, so the list begins with the text that was
    // set at once.
    QStringList seen{read()};
    for (int i = 0; i < seconds; ++i) {
        frames.advance(1.0);
        seen << read();
    }
    return seen;
}

} // namespace

TEST_F(MessageLineTest, TakeSeatWhileWaitingCountsDownTheRemainingTime)
{
    feed(QStringLiteral("waiting-for-game.json")); // 10 s wait, 3 s gone
    // Ten seconds less three leaves 7. Eight steps give nine readings: the texts from 7 down to 0,
    // where 0 also stands for a full second, and then the hidden line.
    const QStringList seen = readEachSecond(*this, frames, [this] { return line(); }, 8);
    EXPECT_EQ(seen, (QStringList{"Game will start in 7", "Game will start in 6", "Game will start in 5",
                                 "Game will start in 4", "Game will start in 3", "Game will start in 2",
                                 "Game will start in 1", "Game will start in 0", "<hidden>"}));
    EXPECT_FALSE(table->messageInfoTask.running());
}

TEST_F(MessageLineTest, TakeSeatDoesNotStartACountdownOverAShowingMessage)
{
    // A text already on the line takes precedence: the take-seat event neither replaces it nor
    // starts a task that would do so a second later.
    table->messageInfo()->ShowWithMessage(QStringLiteral("You won the toss"));
    feed(QStringLiteral("waiting-for-game.json"));
    EXPECT_EQ(line(), QStringLiteral("You won the toss"));
    EXPECT_FALSE(table->messageInfoTask.running());
}

TEST_F(MessageLineTest, GameStartRestartsFromTheFullWait)
{
    feed(QStringLiteral("waiting-for-game.json"));
    frames.advance(2.0);
    ASSERT_EQ(line(), QStringLiteral("Game will start in 5"));
    QJsonObject e = loadFixture(QStringLiteral("waiting-for-game.json"));
    // The same data under this event type ignores the three seconds already gone, so the count
    // begins again at 10 rather than at 7.
    e[QStringLiteral("eventType")] = QStringLiteral("WAITING_FOR_GAME_START");
    feed(e);
    EXPECT_EQ(line(), QStringLiteral("Game will start in 10"));
    frames.advance(1.0);
    EXPECT_EQ(line(), QStringLiteral("Game will start in 9"));
    frames.advance(3.0); // the old countdown is gone: it would have hidden the line by now
    EXPECT_EQ(line(), QStringLiteral("Game will start in 6"));
}

TEST_F(MessageLineTest, CountdownOfNothingShowsItForOneSecond)
{
    // Neither value is clamped or skipped. The number is printed as it came, even -2, and the line
    // is hidden one second later, so a negative wait cannot count on for ever.
    for (int wait : {0, -2}) {
        QJsonObject e = loadFixture(QStringLiteral("waiting-for-game.json"));
        e[QStringLiteral("eventType")] = QStringLiteral("WAITING_FOR_GAME_START");
        setAt(e, QStringLiteral("data/gameWaitingTime"), wait);
        feed(e);
        EXPECT_EQ(line(), QStringLiteral("Game will start in ") + QString::number(wait));
        frames.advance(1.0);
        EXPECT_EQ(line(), QStringLiteral("<hidden>"));
    }
}

TEST_F(MessageLineTest, WaitingForPlayersStopsTheCountdown)
{
    feed(QStringLiteral("waiting-for-game.json"));
    QJsonObject e = loadFixture(QStringLiteral("waiting-for-player.json"));
    e[QStringLiteral("eventType")] = QStringLiteral("WAITING_FOR_OTHER_PLAYER");
    feed(e);
    // Twelve seconds is longer than the eight the first countdown needed to finish, so if it were
    // still running it would have overwritten or hidden this text.
    frames.advance(12.0);
    EXPECT_EQ(line(), QStringLiteral("Waiting for other players"));
}

TEST_F(MessageLineTest, InfoMessageShowsForThreeSeconds)
{
    QJsonObject e = loadFixture(QStringLiteral("own-turn-14.json"));
    e[QStringLiteral("eventType")] = QStringLiteral("INFO_MESSAGE");
    e[QStringLiteral("message")] = QStringLiteral("player3 is disconnected");
    feed(e);
    EXPECT_EQ(line(), QStringLiteral("player3 is disconnected"));
    // The readings at 2.9 s and 3.1 s bracket the three seconds the message stays.
    frames.advance(2.9);
    EXPECT_EQ(line(), QStringLiteral("player3 is disconnected"));
    frames.advance(0.2);
    EXPECT_EQ(line(), QStringLiteral("<hidden>"));
}

TEST_F(MessageLineTest, StandingTextEndsARunningCountdownAtItsNextStep)
{
    MessageInfo info;
    // With a number of seconds the call returns a task that runs only once a loop starts it. The
    // first text is there straight after the start, before any frame.
    ScopedTask task(frames.loop.start(info.ShowWithMessage(QStringLiteral("Next in "), 5)));
    EXPECT_EQ(info.messageText(), QStringLiteral("Next in 5"));
    // The plain text does not stop the task itself. The countdown finds its text replaced at its
    // next step and ends, leaving the new text on show.
    info.ShowWithMessage(QStringLiteral("Please meld your cards"));
    frames.advance(1.0);
    EXPECT_FALSE(task.running());
    EXPECT_EQ(info.messageText(), QStringLiteral("Please meld your cards"));
    EXPECT_TRUE(info.isVisible());
}

TEST_F(MessageLineTest, TimedTextHidesTheLineEvenIfReplaced)
{
    MessageInfo info;
    ScopedTask task(frames.loop.start(info.ShowMessage(QStringLiteral("You have already picked card"), 3)));
    info.DeclareButton(true);
    // Unlike a countdown, a timed text does not look at what the line shows when its time is up:
    // it hides the line with the newer text and the declare button too.
    info.ShowWithMessage(QStringLiteral("Please meld your cards"));
    frames.advance(3.0);
    EXPECT_FALSE(info.isVisible());
    EXPECT_FALSE(info.isDeclareButtonVisible());
}

TEST_F(MessageLineTest, DeclareButtonRunsItsActionAndHides)
{
    MessageInfo info;
    int pressed = 0;
    info.declareAction = [&] { ++pressed; };
    info.DeclareButton(true);
    // One press must run the action exactly once and also take the button away, so it cannot be
    // pressed again.
    info.pressDeclare();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(info.isDeclareButtonVisible());
}

TEST_F(MessageLineTest, LeavingStopsTheOldTablesCountdown)
{
    feed(QStringLiteral("waiting-for-game.json"));
    // The reset has to stop the task as well as hide the text, since a task left running could
    // write to the line again.
    table->ResetTable();
    EXPECT_FALSE(table->messageInfoTask.running());
    EXPECT_EQ(line(), QStringLiteral("<hidden>"));
}
