/*
 * Checks the order of work within one FrameLoop step, the time a step reports, and the demand the
 * loop states for its next step. The loop tests move a manual clock and then call step(), so an
 * expected time is a plain sum of the advances. The later tests read frameWanted(), nextWakeTime()
 * and wakePending(), which tell whoever drives the loop whether to go on drawing, sleep to a
 * deadline or step soon. Tests of FrameLoop::instance() build their own loops, since the fixture's
 * would already hold that place.
 */
#include "platform/FrameLoop.h"

#include <gtest/gtest.h>
#include <vector>

using namespace rummy;

namespace {

struct FrameLoopTest : ::testing::Test
{
    ManualClock clock{100.0}; // the loop measures from its own start
    FrameLoop loop{clock};

    void stepBy(double dt)
    {
        clock.advance(dt);
        loop.step();
    }
};

} // namespace

TEST_F(FrameLoopTest, TimeStepAndTimeSinceStartFollowTheClock)
{
    stepBy(0.25);
    EXPECT_DOUBLE_EQ(loop.deltaTime(), 0.25);
    EXPECT_DOUBLE_EQ(loop.timeSinceStart(), 0.25);
    stepBy(0.5);
    EXPECT_DOUBLE_EQ(loop.deltaTime(), 0.5);
    EXPECT_DOUBLE_EQ(loop.timeSinceStart(), 0.75);
    EXPECT_EQ(loop.frameCount(), 2u);

    clock.advance(-1.0); // a clock that goes back never gives a negative step
    loop.step();
    EXPECT_DOUBLE_EQ(loop.deltaTime(), 0.0);
}

TEST_F(FrameLoopTest, PumpRunsBeforeDutiesWhichGetTheTimeStep)
{
    std::vector<std::string> order;
    std::vector<double> steps;
    loop.addDuty([&](double dt) {
        order.push_back("duty");
        steps.push_back(dt);
    });
    // Set after the duty was added, yet it runs first: the order does not follow registration.
    loop.setPump([&] { order.push_back("pump"); });
    stepBy(0.1);
    stepBy(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"pump", "duty", "pump", "duty"}));
    ASSERT_EQ(steps.size(), 2u);
    // Clock readings near 100 cannot hold 0.1 or 0.2 exactly, while 0.25 and 0.5 are exact in
    // binary and can be compared more strictly.
    EXPECT_NEAR(steps[0], 0.1, 1e-9);
    EXPECT_NEAR(steps[1], 0.2, 1e-9);
}

TEST_F(FrameLoopTest, DutiesAddedOrRemovedDuringAStep)
{
    std::vector<std::string> ran;
    FrameLoop::DutyId second = 0;
    FrameLoop::DutyId self = 0;
    // The lambda reads self and second by reference when it runs, after both addDuty() calls have
    // filled them in.
    self = loop.addDuty([&](double) {
        ran.push_back("first");
        loop.removeDuty(self);   // removes itself while running
        loop.removeDuty(second); // and one later in this frame
        // Added during the step, so it first runs in the next one.
        loop.addDuty([&](double) { ran.push_back("late"); });
    });
    second = loop.addDuty([&](double) { ran.push_back("second"); });

    stepBy(0.016);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_FALSE(loop.hasDuty(self));
    EXPECT_FALSE(loop.hasDuty(second));

    stepBy(0.016);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "late"}));
}

TEST_F(FrameLoopTest, RemovedDutyNoLongerRuns)
{
    int runs = 0;
    const auto id = loop.addDuty([&](double) { ++runs; });
    stepBy(0.016);
    loop.removeDuty(id);
    loop.removeDuty(id); // twice is harmless
    stepBy(0.016);
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameLoopTest, ReenteredStepIsIgnored)
{
    int runs = 0;
    loop.addDuty([&](double) {
        ++runs;
        // The inner call returns without running duties or counting a frame; otherwise this duty
        // would recurse without end.
        loop.step();
    });
    stepBy(0.016);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(loop.frameCount(), 1u);
}

TEST(FrameLoopInstance, FirstLoopIsTheInstanceUntilDestroyed)
{
    ManualClock clock;
    ASSERT_EQ(FrameLoop::instance(), nullptr);
    {
        FrameLoop first(clock);
        // Does not take over the instance, and as the later local it is destroyed before first.
        FrameLoop second(clock);
        EXPECT_EQ(FrameLoop::instance(), &first);
    }
    EXPECT_EQ(FrameLoop::instance(), nullptr);
}

// The network watchdog's schedule: first check at 2 s, then at most once per whole second.
TEST(WholeSecondCheck, RunsOncePerWholeSecond)
{
    struct Case
    {
        double time;
        bool due;
        int nextAfter;
    };
    const Case cases[] = {
        {0.0, false, 2}, {1.99, false, 2}, {2.0, true, 3},  {2.5, false, 3},
        {2.99, false, 3}, {3.7, true, 4},  {3.9, false, 4}, {10.2, true, 11},
        {10.9, false, 11}, {11.0, true, 12},
    };
    // Carried from row to row, so the order of the cases matters. At 10.2 with next at 4 one check
    // is due and next jumps to 11: seconds that passed unseen are not made up.
    int next = 2;
    for (const Case& c : cases) {
        EXPECT_EQ(FrameLoop::wholeSecondDue(c.time, next), c.due) << "at " << c.time;
        EXPECT_EQ(next, c.nextAfter) << "at " << c.time;
    }
}

TEST_F(FrameLoopTest, WholeSecondCheckOnTheLoopUsesTimeSinceStart)
{
    int next = 2;
    int checks = 0;
    loop.addDuty([&](double) {
        if (loop.wholeSecondDue(next))
            ++checks;
    });
    // Ending half a second past 5 keeps rounding in the summed steps from gaining or losing a
    // check.
    for (int i = 0; i < 330; ++i) // 5.5 s at 60 Hz
        stepBy(1.0 / 60.0);
    EXPECT_EQ(checks, 4); // at 2, 3, 4 and 5 s
}

TEST(FrameLoopInstance, StartTaskUsesTheInstance)
{
    bool ran = false;
    auto task = [&]() -> Task {
        ran = true;
        co_return;
    };
    // Calling task() only creates the coroutine; its body runs when a loop starts it, so ran stays
    // false.
    EXPECT_FALSE(startTask(task()).running()); // no loop: dropped
    EXPECT_FALSE(ran);

    ManualClock clock;
    FrameLoop loop(clock);
    bool resumed = false;
    auto waits = [&]() -> Task {
        co_await nextFrame();
        resumed = true;
    };
    TaskHandle h = startTask(waits());
    EXPECT_TRUE(h.running());
    clock.advance(0.1);
    loop.step();
    EXPECT_TRUE(resumed);
}

// ---- frames on demand ----

TEST_F(FrameLoopTest, WhatTheNextStepIsNeededForFollowsTheWaitingTasks)
{
    stepBy(0.1);
    EXPECT_FALSE(loop.frameWanted()); // nothing waits: the loop may sleep
    EXPECT_FALSE(loop.nextWakeTime());

    bool frameDone = false, secondsDone = false;
    auto frame = [&]() -> Task {
        co_await nextFrame();
        frameDone = true;
    };
    auto wait = [&]() -> Task {
        co_await seconds(2.0);
        secondsDone = true;
    };
    loop.start(wait());
    EXPECT_FALSE(loop.frameWanted()); // a seconds-wait wants a wake, not frames
    ASSERT_TRUE(loop.nextWakeTime());
    // The deadline is in time since start: 0.1 already passed plus the 2.0 wait. The steps of 0.1
    // and 1.9 below then reach it.
    EXPECT_NEAR(*loop.nextWakeTime(), 2.1, 1e-6);
    loop.start(frame());
    EXPECT_TRUE(loop.frameWanted());
    stepBy(0.1);
    EXPECT_TRUE(frameDone);
    EXPECT_FALSE(loop.frameWanted());
    stepBy(1.9);
    EXPECT_TRUE(secondsDone);
    EXPECT_FALSE(loop.nextWakeTime());

    bool held = true;
    auto poll = [&]() -> Task { co_await until([&] { return !held; }); };
    loop.start(poll());
    EXPECT_TRUE(loop.frameWanted()); // a condition is looked at every frame
    held = false;
    stepBy(0.1);
    EXPECT_FALSE(loop.frameWanted());
}

TEST_F(FrameLoopTest, RequestsMadeInAStepHoldForTheNextAndWakeTimesUntilReached)
{
    int listened = 0;
    loop.setWakeListener([&] { ++listened; });
    int runs = 0;
    loop.addDuty([&](double) {
        if (++runs == 1) {
            loop.requestFrame();
            loop.wakeAt(1.0);
            // Asked later but due sooner, so it is the one reported first; 1.0 stays held behind
            // it.
            loop.wakeAt(0.5);
        }
    });
    stepBy(0.1);
    EXPECT_EQ(listened, 0); // inside a step: the driver reads the demand when it ends
    EXPECT_TRUE(loop.frameWanted());
    stepBy(0.1);
    EXPECT_FALSE(loop.frameWanted()); // asked once, given once
    ASSERT_TRUE(loop.nextWakeTime());
    EXPECT_DOUBLE_EQ(*loop.nextWakeTime(), 0.5);
    stepBy(0.35);
    EXPECT_DOUBLE_EQ(*loop.nextWakeTime(), 1.0); // still held: not reached yet
    stepBy(0.5);
    EXPECT_FALSE(loop.nextWakeTime());

    // Between steps every kind of request reaches the listener.
    loop.requestFrame();
    loop.wake();
    loop.wakeAt(3.0);
    EXPECT_EQ(listened, 3);
    EXPECT_DOUBLE_EQ(*loop.nextWakeTime(), 3.0);
    EXPECT_TRUE(loop.wakePending());
    stepBy(0.1);
    EXPECT_FALSE(loop.wakePending());

    // A deadline asked again at every frame, with float noise, stays one entry.
    for (double noise : {0.0, 1e-12, -1e-12, 1e-10})
        loop.wakeAt(5.0 + noise);
    // Lands on 4.9995, past the wake at 3.0 but short of 5.0, so a wake must still be held. The
    // next 0.001 leads to 5.0005, past all four noisy values.
    stepBy(5.0 - loop.timeSinceStart() - 0.0005);
    ASSERT_TRUE(loop.nextWakeTime());
    stepBy(0.001);
    EXPECT_FALSE(loop.nextWakeTime());
}

TEST_F(FrameLoopTest, TimeStepAfterASleepIsLimitedOnceTimeSinceStartIsNot)
{
    stepBy(0.1);
    // Caps deltaTime() for one step only: 30 s asleep gives 1/60, and the 0.25 step after it is
    // reported whole although it too exceeds 1/60.
    loop.limitNextTimeStep(1.0 / 60.0);
    stepBy(30.0);
    EXPECT_DOUBLE_EQ(loop.deltaTime(), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(loop.timeSinceStart(), 30.1);
    stepBy(0.25);
    EXPECT_DOUBLE_EQ(loop.deltaTime(), 0.25);
}
