/*
 * Drives animate() on a hand-stepped frame loop and records the values its callback receives. Each
 * test starts a task, steps a chosen number of frames and checks the values that arrived: for a
 * run to the end, a stop midway, a zero duration and an await from another coroutine.
 */
#include "platform/Tween.h"
#include "tests/support/ManualFrames.h"

#include <gtest/gtest.h>
#include <vector>

using namespace rummy;

TEST(Animate, LinearValuesPerFrameEndingExactlyOnOne)
{
    test::ManualFrames frames;
    std::vector<double> seen;
    TaskHandle h = frames.loop.start(animate(0.5, QEasingCurve::Linear, [&](double f) { seen.push_back(f); }));
    EXPECT_TRUE(seen.empty()); // nothing applied in the starting frame
    // 0.5 s in frames of 0.1 s ends on the fifth; the sixth shows that nothing more is applied.
    frames.step(6, 0.1);
    ASSERT_EQ(seen.size(), 5u);
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], 0.2 * double(i + 1), 1e-9) << i;
    EXPECT_EQ(seen.back(), 1.0);
    EXPECT_FALSE(h.running());
}

TEST(Animate, SixtyHertzHalfSecondTakesThirtyFramesThroughTheCurve)
{
    test::ManualFrames frames;
    std::vector<double> seen;
    frames.loop.start(animate(0.5, QEasingCurve::OutQuad, [&](double f) { seen.push_back(f); }));
    frames.step(40);
    ASSERT_EQ(seen.size(), 30u);
    // Index 14 is frame 15 of 30, so t = 0.5 and 1 - (1 - 0.5)² = 0.75.
    EXPECT_NEAR(seen[14], 0.75, 1e-9); // OutQuad at half time
    EXPECT_EQ(seen.back(), 1.0);
}

TEST(Animate, StoppedMidwayKeepsTheLastValue)
{
    test::ManualFrames frames;
    double value = 0.0;
    TaskHandle h = frames.loop.start(animate(1.0, QEasingCurve::Linear, [&](double f) { value = f; }));
    frames.step(3, 0.25);
    h.stop();
    frames.step(5, 0.25);
    EXPECT_DOUBLE_EQ(value, 0.75);
}

TEST(Animate, ZeroDurationAppliesTheEndOnTheNextFrame)
{
    test::ManualFrames frames;
    std::vector<double> seen;
    frames.loop.start(animate(0.0, QEasingCurve::InQuad, [&](double f) { seen.push_back(f); }));
    frames.step(3);
    EXPECT_EQ(seen, std::vector<double>{1.0});
}

TEST(Animate, AwaitedAsAChild)
{
    test::ManualFrames frames;
    std::vector<std::string> trace;
    auto sequence = [&]() -> Task {
        co_await animate(0.25, QEasingCurve::Linear, [&](double f) { trace.push_back(f == 1.0 ? "end" : "step"); });
        trace.push_back("after");
    };
    frames.loop.start(sequence());
    frames.step(3, 0.1);
    // Progress is 0.4, 0.8, then 1.2 held to 1.0; "after" must follow in that same third frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"step", "step", "end", "after"}));
}
