/*
 * Checks that the ManualFrames helper lands exactly on a requested time and that stepUntil reports
 * whether its condition came true before a limit.
 */
#include "tests/support/ManualFrames.h"

#include <gtest/gtest.h>

using rummy::Task;
using rummy::seconds;
using rummy::test::ManualFrames;

TEST(ManualFrames, AdvanceLandsExactlyAndCountdownsEndOnTime)
{
    ManualFrames frames;
    int left = 3;
    auto countdown = [&]() -> Task {
        while (left > 0) {
            co_await seconds(1);
            --left;
        }
    };
    frames.loop.start(countdown());
    frames.advance(2.0);
    EXPECT_EQ(frames.loop.timeSinceStart(), 2.0);
    // Two of the three waits have ended after 2 s.
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(frames.stepUntil([&] { return left == 0; }));
    EXPECT_NEAR(frames.loop.timeSinceStart(), 3.0, 1e-9);
    EXPECT_FALSE(frames.stepUntil([] { return false; }, 10));
}
