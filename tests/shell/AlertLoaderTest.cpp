// The alert pop-up and the loader on the manual clock: the action runs after
// the pop-up has gone, reject never runs accept, a later alert replaces an
// earlier one, a double tap runs one action; one loader, its caption replaced,
// hidden once, its spinner turning at 200 degrees a second.
#include "shell/AlerPopUp.h"
#include "shell/Loader.h"
#include "tests/support/ManualFrames.h"

#include <gtest/gtest.h>

using namespace rummy;

namespace {

// Member order matters: the alert is built on frames.loop, so frames must be constructed before it
// and destroyed after it.
struct AlertTest : ::testing::Test
{
    test::ManualFrames frames;
    AlerPopUp alert{frames.loop};
    QStringList ran;
    // Makes an action that appends its name to ran, so a test can check which actions ran, how
    // often and in what order.
    AlerPopUp::Action log(const char* what)
    {
        return [this, what] { ran << QString::fromLatin1(what); };
    }
};

TEST_F(AlertTest, AMessageAloneHasOkAndNoRejectAndRunsNothing)
{
    alert.ShowView(QStringLiteral("Insufficient balance"));
    EXPECT_TRUE(alert.showing());
    EXPECT_EQ(alert.acceptCaption(), QStringLiteral("Ok"));
    EXPECT_FALSE(alert.rejectVisible());
    EXPECT_EQ(alert.scalingEffect().scale(), 0.0);
    frames.advance(0.15 + 0.3);
    EXPECT_DOUBLE_EQ(alert.scalingEffect().scale(), 1.0) << "entered 0.15 s after it showed";
    alert.OnAccept();
    frames.advance(0.7);
    EXPECT_FALSE(alert.showing());
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(AlertTest, TheChosenActionRunsAfterThePopUpHasGone)
{
    // Starts as true so that the test fails if the action never runs; the action overwrites it
    // with the pop-up's state at that very moment.
    bool showingWhenRun = true;
    alert.ShowView(QStringLiteral("Leave?"), [&] { showingWhenRun = alert.showing(); ran << "yes"; }, "Yes",
                   log("no"), "No");
    frames.advance(0.5);
    alert.OnAccept();
    // 0.59 s is just short of the 0.6 s exit, and the further 0.05 s brings the total to 0.64 s,
    // just past it.
    frames.advance(0.59);
    EXPECT_TRUE(ran.isEmpty()) << "not before the 0.6 s exit";
    EXPECT_TRUE(alert.showing());
    frames.advance(0.05);
    EXPECT_EQ(ran, QStringList{"yes"});
    EXPECT_FALSE(showingWhenRun);
}

TEST_F(AlertTest, RejectRunsTheRejectActionOnly)
{
    alert.ShowView(QStringLiteral("Leave?"), log("yes"), "Yes", log("no"), "No");
    EXPECT_TRUE(alert.rejectVisible());
    EXPECT_EQ(alert.rejectCaption(), QStringLiteral("No"));
    // Rejected without waiting for the entry to finish: the choice must count even then.
    alert.OnReject();
    frames.advance(0.7);
    EXPECT_EQ(ran, QStringList{"no"});
}

TEST_F(AlertTest, ADoubleTapRunsOneActionOnce)
{
    alert.ShowView(QStringLiteral("Withdraw 500?"), log("withdraw"), "Accept", log("cancel"), "Cancel");
    frames.advance(0.5);
    // Two taps in one frame, then both buttons a frame later while the exit still runs. The first
    // choice must win, and the full second afterwards gives a wrongly queued action time to show
    // up.
    alert.OnAccept();
    alert.OnAccept();
    frames.step();
    alert.OnReject();
    alert.OnAccept();
    frames.advance(1.0);
    EXPECT_EQ(ran, QStringList{"withdraw"});
}

TEST_F(AlertTest, ALaterAlertReplacesTheEarlierOne)
{
    alert.ShowView(QStringLiteral("first"), log("first"), "Ok", log("first-no"), "No");
    // Nothing of the first alert may remain: the missing reject action hides the "No" button, and
    // the empty caption falls back to "Ok".
    alert.ShowView(QStringLiteral("second"), log("second"), "");
    EXPECT_EQ(alert.descriptionText(), QStringLiteral("second"));
    EXPECT_EQ(alert.acceptCaption(), QStringLiteral("Ok"));
    EXPECT_FALSE(alert.rejectVisible());
    alert.OnAccept();
    frames.advance(0.7);
    EXPECT_EQ(ran, QStringList{"second"});
}

TEST_F(AlertTest, AnActionMayShowThePopUpAgainAndAnAlertDuringTheExitStays)
{
    // The action shows the same pop-up from within its own callback, which works only if the exit
    // is complete by then and does not hide the new alert afterwards.
    alert.ShowView(QStringLiteral("first"), [&] { alert.ShowView(QStringLiteral("chained")); }, "Ok");
    alert.OnAccept();
    frames.advance(0.7);
    EXPECT_TRUE(alert.showing());
    EXPECT_EQ(alert.descriptionText(), QStringLiteral("chained"));

    // A new alert while the old one closes: the old action still runs, the new pop-up stays.
    alert.OnAccept();
    // 0.2 s lies inside the 0.6 s exit. The 0.6 s after the third alert takes the clock to 0.8 s,
    // past the point where the old exit would have hidden it.
    frames.advance(0.2);
    alert.ShowView(QStringLiteral("third"), log("third"), "Ok");
    frames.advance(0.6);
    EXPECT_TRUE(alert.showing());
    EXPECT_EQ(alert.descriptionText(), QStringLiteral("third"));
    alert.OnAccept();
    frames.advance(0.7);
    EXPECT_EQ(ran, QStringList{"third"});
    EXPECT_FALSE(alert.showing());
}

TEST(LoaderTest, OneOverlayACaptionReplacedAndHiddenOnce)
{
    test::ManualFrames frames;
    Loader loader(frames.loop);
    loader.ShowLoader(QStringLiteral("Connecting"));
    loader.ShowLoader(QStringLiteral("validating"));
    EXPECT_TRUE(loader.showing());
    EXPECT_EQ(loader.infoText(), QStringLiteral("validating"));
    frames.advance(0.9);
    EXPECT_NEAR(loader.rotation(), 180.0, 1e-6) << "200 degrees a second, clockwise";
    // One call is enough after two ShowLoader calls: showing is a state, not a count.
    loader.HideLoader();
    EXPECT_FALSE(loader.showing());
    frames.advance(1.0);
    EXPECT_NEAR(loader.rotation(), 180.0, 1e-6) << "a hidden spinner stands still";
}

} // namespace
