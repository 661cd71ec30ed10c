#include "platform/FrameDriver.h"
#include "platform/FrameLoop.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QGuiApplication>
#include <QQuickItem>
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

// ---- on demand ----

namespace {

// Spins the event loop for `ms`.
void spin(int ms)
{
    QEventLoop events;
    QTimer::singleShot(ms, &events, &QEventLoop::quit);
    events.exec();
}

} // namespace

TEST(FrameDriver, OnDemandSleepsWhileNothingWaitsAndWakesForASecondsWaitByATimer)
{
    RealClock clock;
    FrameLoop loop(clock);
    FrameDriver driver(loop);
    int steps = 0;
    QObject::connect(&driver, &FrameDriver::stepped, [&] { ++steps; });
    driver.startOnDemand(60);
    spin(200);
    EXPECT_EQ(steps, 1); // the first step, then sleep

    double resumedAt = -1;
    auto wait = [](FrameLoop& l, double& at) -> Task {
        co_await seconds(0.15);
        at = l.timeSinceStart();
    };
    const double startedAt = loop.timeNow();
    loop.start(wait(loop, resumedAt));
    loop.wake(); // as a socket or a reply would, between steps
    spin(400);
    ASSERT_GE(resumedAt, 0);
    EXPECT_GE(resumedAt - startedAt, 0.15 - 1e-3);
    EXPECT_LE(steps, 4); // the wake, then the one at the deadline (a spare for timer slack)
}

TEST(FrameDriver, OnDemandStepsEveryFrameWhileSomethingMovesThenStops)
{
    RealClock clock;
    FrameLoop loop(clock);
    FrameDriver driver(loop);
    driver.startOnDemand(60);
    int moved = 0;
    auto flight = [](int& frames) -> Task {
        for (int i = 0; i < 6; ++i) {
            co_await nextFrame();
            ++frames;
        }
    };
    loop.start(flight(moved));
    spin(400);
    EXPECT_EQ(moved, 6);
    const quint64 after = loop.frameCount();
    spin(150);
    EXPECT_EQ(loop.frameCount(), after);
}

TEST(FrameDriver, OnDemandWindowDrawsOnlyWhileSomethingMoves)
{
    RealClock clock;
    FrameLoop loop(clock);
    FrameDriver driver(loop);
    QQuickWindow window;
    window.resize(320, 180);
    window.show();
    int drawn = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++drawn; });
    driver.followWindow(&window);
    driver.startOnDemand(60);
    spin(200);
    drawn = 0;
    spin(200);
    EXPECT_EQ(drawn, 0); // still: no frame drawn

    int moved = 0;
    auto flight = [](int& frames) -> Task {
        for (int i = 0; i < 5; ++i) {
            co_await nextFrame();
            ++frames;
        }
    };
    loop.start(flight(moved));
    loop.wake();
    spin(400);
    EXPECT_EQ(moved, 5);
    EXPECT_GE(drawn, 4); // the steps came from the window's frames
    drawn = 0;
    spin(200);
    EXPECT_EQ(drawn, 0);
}

// A window that presents without waiting for the display (offscreen, Xvfb) draws every
// frame it is asked for: while something moves the loop steps once per refresh, not at
// every frame such a window can draw.
TEST(FrameDriver, OnDemandStepsAWindowsMotionAtMostOncePerRefresh)
{
    RealClock clock;
    FrameLoop loop(clock);
    FrameDriver driver(loop);
    QQuickWindow window;
    window.resize(320, 180);
    window.show();
    int drawn = 0, steps = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++drawn; });
    QObject::connect(&driver, &FrameDriver::stepped, [&] { ++steps; });
    driver.followWindow(&window);
    driver.startOnDemand(60);
    spin(100);

    // Each step moves an item: the window draws a frame for it on its own.
    QQuickItem card(window.contentItem());
    bool moving = true;
    auto flight = [](bool& on, QQuickItem& item) -> Task {
        while (on) {
            co_await nextFrame();
            item.setX(item.x() + 1);
        }
    };
    loop.start(flight(moving, card));
    loop.wake();
    drawn = steps = 0;
    QElapsedTimer wall;
    wall.start();
    spin(500);
    const double refreshes = wall.elapsed() / (1000.0 / window.screen()->refreshRate());
    moving = false;
    EXPECT_GE(drawn, 5) << "the motion was drawn";
    EXPECT_GE(steps, 5);
    EXPECT_LE(steps, refreshes + 3) << steps << " steps in " << wall.elapsed() << " ms";
    spin(100);
}
