/*
 * Checks that a FrameDriver steps a FrameLoop from a timer or from the frames of a window. A real
 * Qt event loop delivers the steps, while the loop's time comes from a ManualClock, so the time
 * checks don't depend on the speed of the machine.
 */
#include "platform/FrameDriver.h"
#include "platform/FrameLoop.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

// Spins the event loop until `frames` steps happened or a generous limit passed.
quint64 runUntilStepped(FrameDriver& driver, quint64 frames)
{
    quint64 last = 0;
    QEventLoop events;
    // Passing events as the context object ends the connection when this function returns, so the
    // lambda can't touch dead locals.
    QObject::connect(&driver, &FrameDriver::stepped, &events, [&](quint64 frame) {
        last = frame;
        if (frame >= frames)
            events.quit();
    });
    // On a timeout the last frame seen is returned, so the caller's comparison fails instead of
    // the test hanging.
    QTimer::singleShot(10000, &events, &QEventLoop::quit);
    events.exec();
    return last;
}

} // namespace

TEST(FrameDriver, TimerStepsTheLoopWithTheClockAdvancedFirst)
{
    ManualClock clock;
    FrameLoop loop(clock);
    FrameDriver driver(loop);
    // Four steps of 0.5 s give the 2.0 s expected below.
    driver.setBeforeStep([&] { clock.advance(0.5); });
    driver.start(60);
    EXPECT_EQ(runUntilStepped(driver, 4), 4u);
    driver.stop();
    EXPECT_DOUBLE_EQ(loop.timeSinceStart(), 2.0);
    EXPECT_DOUBLE_EQ(loop.deltaTime(), 0.5);
}

TEST(FrameDriver, HeadlessWindowsAreNotPaced)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_FALSE(FrameDriver::windowFramesPaced());
}

TEST(FrameDriver, FollowsTheFramesOfAWindow)
{
    ManualClock clock;
    FrameLoop loop(clock);
    FrameDriver driver(loop);
    QQuickWindow window;
    window.resize(320, 180);
    window.show();
    int windowFrames = 0;
    QObject::connect(&window, &QQuickWindow::afterAnimating, [&] { ++windowFrames; });
    driver.followWindow(&window); // no timer: every step comes from a rendered frame
    EXPECT_EQ(runUntilStepped(driver, 5), 5u);
    EXPECT_GE(windowFrames, 5);
    EXPECT_EQ(loop.frameCount(), quint64(windowFrames));
}
