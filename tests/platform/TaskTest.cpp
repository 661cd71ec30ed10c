/*
 * Checks the life of a Task on a FrameLoop, from start to its end by return, stop, exception or
 * loss of the loop. Starting a task runs its body up to the first wait that suspends; later steps
 * resume it when that wait is over. A TaskHandle observes and stops a task, while a ScopedTask
 * also stops it on leaving scope. Coroutine lambdas here reach test variables through their
 * closure, so the closure has to outlive any resumption, and guard counters show when frames are
 * destroyed.
 */
#include "platform/FrameLoop.h"
#include "platform/Task.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace rummy;

namespace {

// Counts destructions, to see a coroutine frame really go away.
struct Guard
{
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

struct TaskTest : ::testing::Test
{
    ManualClock clock;
    FrameLoop loop{clock};

    // The number of steps matters as well as the total time, since a task passes at most one
    // nextFrame wait per step.
    void stepBy(double dt, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            clock.advance(dt);
            loop.step();
        }
    }
};

// The coroutine keeps references to the loop and the list, so both must outlive it. Each entry
// pairs the number shown with the loop time at which it appeared.
Task countdown(FrameLoop& loop, int from, std::vector<std::pair<int, double>>& shown)
{
    for (int s = from; s > 0; --s) {
        shown.emplace_back(s, loop.timeSinceStart());
        co_await seconds(1);
    }
    shown.emplace_back(0, loop.timeSinceStart());
}

Task waitForever(int& destroyed, int& resumed)
{
    Guard guard{&destroyed};
    co_await seconds(1000);
    ++resumed;
}

} // namespace

TEST_F(TaskTest, CountdownSteppedWithTheManualClock)
{
    std::vector<std::pair<int, double>> shown;
    TaskHandle h = loop.start(countdown(loop, 3, shown));
    // Runs at once up to its first wait.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(h.running());

    // The steps fall at 0.5, 1.0 and 1.5 s. The first wait ends at 1.0 and the next is due at 2.0,
    // so only one entry is added.
    stepBy(0.5, 3); // 1.5 s
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].first, 2);
    EXPECT_DOUBLE_EQ(shown[1].second, 1.0);

    // These steps reach 2.0, 2.5, 3.0 and 3.5 s. The entry for 1 comes at 2.0 and the one for 0 at
    // 3.0, after which the body returns.
    stepBy(0.5, 4); // 3.5 s
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[3].first, 0);
    EXPECT_DOUBLE_EQ(shown[3].second, 3.0);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(loop.runningTasks(), 0u);
}

TEST_F(TaskTest, OneSecondAtSixtyHertzEndsOnTheSixtiethFrame)
{
    quint64 endFrame = 0;
    auto task = [&]() -> Task {
        co_await seconds(1.0);
        endFrame = loop.frameCount();
    };
    loop.start(task());
    // Sixty additions of 1/60 need not sum to exactly 1.0. The 61st step lets a wait that ends one
    // frame late show up as 61.
    stepBy(1.0 / 60.0, 61);
    EXPECT_EQ(endFrame, 60u);
}

TEST_F(TaskTest, NextFrameResumesOnTheFollowingStepOnly)
{
    std::vector<quint64> frames;
    auto task = [&]() -> Task {
        for (int i = 0; i < 3; ++i) {
            co_await nextFrame();
            frames.push_back(loop.frameCount());
        }
    };
    loop.start(task());
    EXPECT_TRUE(frames.empty());
    // The fourth step finds the task already finished, so it adds nothing.
    stepBy(0.016, 4);
    EXPECT_EQ(frames, (std::vector<quint64>{1, 2, 3}));
}

TEST_F(TaskTest, ZeroSecondsStillWaitsAFrame)
{
    bool done = false;
    auto task = [&]() -> Task {
        co_await seconds(0);
        done = true;
    };
    loop.start(task());
    EXPECT_FALSE(done);
    stepBy(0.016);
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, UntilContinuesAtOnceOrOnTheFrameThePredicateHolds)
{
    bool flag = true;
    int stage = 0;
    auto task = [&]() -> Task {
        // The condition already holds, so the body doesn't suspend here and start runs it on to
        // the second until.
        co_await until([&] { return flag; });
        stage = 1;
        flag = false;
        co_await until([&] { return flag; });
        stage = 2;
    };
    loop.start(task());
    EXPECT_EQ(stage, 1);
    stepBy(0.016, 3);
    EXPECT_EQ(stage, 1);
    flag = true;
    stepBy(0.016);
    EXPECT_EQ(stage, 2);
}

TEST_F(TaskTest, StopMidWaitDestroysTheFrame)
{
    int destroyed = 0, resumed = 0;
    TaskHandle h = loop.start(waitForever(destroyed, resumed));
    stepBy(1.0, 3);
    h.stop();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(h.running());
    h.stop(); // again: nothing happens
    // The clock jumps far past the end of the 1000 s wait, so a wait left behind by stop would
    // resume now and be counted.
    stepBy(2000.0);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(TaskTest, StopFromADutyAndFromAnotherTask)
{
    int destroyedA = 0, destroyedB = 0, resumed = 0;
    TaskHandle a = loop.start(waitForever(destroyedA, resumed));
    TaskHandle b = loop.start(waitForever(destroyedB, resumed));
    // Duties run before tasks are resumed, so a is stopped ahead of that phase and b during it,
    // both within one step.
    const auto duty = loop.addDuty([&](double) { a.stop(); });
    auto stopper = [&]() -> Task {
        co_await nextFrame();
        b.stop();
    };
    loop.start(stopper());
    stepBy(0.016);
    loop.removeDuty(duty);
    EXPECT_EQ(destroyedA, 1);
    EXPECT_EQ(destroyedB, 1);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(loop.runningTasks(), 0u);
}

TEST_F(TaskTest, StopFromInsideItselfEndsAtTheNextWait)
{
    int destroyed = 0;
    std::vector<std::string> trace;
    TaskHandle self;
    auto task = [&]() -> Task {
        Guard guard{&destroyed};
        // This wait is needed before self is used: start runs the body up to here before its
        // result is assigned to self.
        co_await nextFrame();
        trace.push_back("before stop");
        // The frame is executing, so it can't be destroyed yet. The stop takes effect at the next
        // co_await, and the code in between still runs.
        self.stop();
        trace.push_back("after stop");
        EXPECT_EQ(destroyed, 0); // still on the stack: not yet destroyed
        co_await nextFrame();
        trace.push_back("never");
    };
    self = loop.start(task());
    stepBy(0.016, 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"before stop", "after stop"}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(self.running());
}

TEST_F(TaskTest, TasksStartedFromADutyAndFromATask)
{
    std::vector<std::string> trace;
    // The name is taken by value, so it is copied into the coroutine frame. A reference to the
    // temporary string would dangle after the first wait.
    auto inner = [&](std::string name) -> Task {
        trace.push_back(name + " start");
        co_await seconds(0.5);
        trace.push_back(name + " end");
    };
    auto outer = [&]() -> Task {
        co_await nextFrame();
        loop.start(inner("from task"));
        trace.push_back("outer end");
    };
    bool started = false;
    loop.addDuty([&](double) {
        if (!started) {
            started = true;
            loop.start(inner("from duty"));
        }
    });
    loop.start(outer());
    // In the first step, at 0.25 s, the duty starts one inner task and the resumed outer task
    // starts the other. Both are due at 0.75 s, so they end in the third step, in the order they
    // were started.
    stepBy(0.25, 4);
    EXPECT_EQ(trace, (std::vector<std::string>{"from duty start", "from task start", "outer end",
                                               "from duty end", "from task end"}));
}

TEST_F(TaskTest, AwaitingAChildTaskAndStoppingTheParentDestroysBoth)
{
    int destroyed = 0;
    std::vector<std::string> trace;
    auto child = [&](int wait) -> Task {
        Guard guard{&destroyed};
        co_await seconds(wait);
        trace.push_back("child " + std::to_string(wait));
    };
    auto parent = [&]() -> Task {
        Guard guard{&destroyed};
        co_await child(1);
        trace.push_back("parent after first");
        co_await child(10);
        trace.push_back("parent after second");
    };
    TaskHandle h = loop.start(parent());
    // The steps reach 1.5 s. The first child ends at 1.0, and the parent goes on to start the
    // second one in that same step.
    stepBy(0.5, 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"child 1", "parent after first"}));
    EXPECT_EQ(destroyed, 1); // the first child's frame
    // The handle belongs to the parent, and the child it awaits is torn down with it, which adds
    // two to the count.
    h.stop();
    EXPECT_EQ(destroyed, 3); // the second child and the parent
    // Passes the end of the second child's 10 s wait, to show that nothing is left to resume.
    stepBy(20.0);
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(TaskTest, ChildExceptionReachesTheParent)
{
    std::string caught;
    auto failing = [&]() -> Task {
        co_await nextFrame();
        throw std::runtime_error("broken reply");
    };
    auto parent = [&]() -> Task {
        try {
            // The exception leaves the child's body and is thrown again from this co_await, so an
            // ordinary catch in the parent receives it.
            co_await failing();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    TaskHandle h = loop.start(parent());
    stepBy(0.016);
    EXPECT_EQ(caught, "broken reply");
    EXPECT_FALSE(h.running());
}

TEST_F(TaskTest, UncaughtExceptionEndsOnlyThatTask)
{
    auto failing = [&]() -> Task {
        co_await nextFrame();
        throw std::runtime_error("oops");
    };
    int ticks = 0;
    auto healthy = [&]() -> Task {
        for (;;) {
            co_await nextFrame();
            ++ticks;
        }
    };
    TaskHandle bad = loop.start(failing());
    TaskHandle good = loop.start(healthy());
    // The first step ends the failing task. The exception must not leave step, or the test would
    // stop here and the healthy task would miss its ticks.
    stepBy(0.016, 3);
    EXPECT_FALSE(bad.running());
    EXPECT_TRUE(good.running());
    EXPECT_EQ(ticks, 3);
}

TEST_F(TaskTest, ScopedTaskStopsWhenItGoesOutOfScope)
{
    int destroyed = 0, resumed = 0;
    {
        ScopedTask scoped = loop.start(waitForever(destroyed, resumed));
        EXPECT_TRUE(scoped.running());
    }
    EXPECT_EQ(destroyed, 1);

    ScopedTask reassigned = loop.start(waitForever(destroyed, resumed));
    // The new task is started before the assignment stops the old one. The count goes from 1 to 2,
    // and only the new task is left running.
    reassigned = loop.start(waitForever(destroyed, resumed));
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(loop.runningTasks(), 1u);
}

TEST_F(TaskTest, TaskStoppingItselfInItsDestructorPathIsSafe)
{
    // A frame whose locals stop other tasks while it is being destroyed.
    int destroyed = 0, resumed = 0;
    TaskHandle other = loop.start(waitForever(destroyed, resumed));
    struct StopOnDestroy
    {
        TaskHandle h;
        ~StopOnDestroy() { h.stop(); }
    };
    auto task = [&]() -> Task {
        // Stopping this task destroys s, whose destructor stops the other task, so a second stop
        // runs nested inside the first.
        StopOnDestroy s{other};
        co_await seconds(100);
    };
    TaskHandle h = loop.start(task());
    h.stop();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(loop.runningTasks(), 0u);
}

TEST(TaskLifetime, DestroyingTheLoopDestroysWaitingTasks)
{
    int destroyed = 0, resumed = 0;
    // Declared outside the block so that it outlives the loop and can be used after the loop has
    // gone.
    TaskHandle h;
    {
        ManualClock clock;
        FrameLoop loop(clock);
        h = loop.start(waitForever(destroyed, resumed));
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(h.running());
    h.stop(); // the loop is gone: harmless
}

TEST(TaskLifetime, UnstartedTaskIsDestroyedWithItsObject)
{
    int destroyed = 0, resumed = 0;
    {
        Task t = waitForever(destroyed, resumed);
        EXPECT_TRUE(t.valid());
    }
    // Lazy start: the body never ran, so its guard was never built.
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(resumed, 0);
}

TEST_F(TaskTest, StopFromInsideAChildEndsParentAndChild)
{
    int destroyed = 0;
    bool parentContinued = false;
    TaskHandle self;
    auto child = [&]() -> Task {
        Guard guard{&destroyed};
        co_await nextFrame();
        // The handle names the parent, yet the call comes from the child it is awaiting. Both
        // frames are in use, so they live until the child's next wait, where both end.
        self.stop();
        co_await nextFrame();
    };
    auto parent = [&]() -> Task {
        Guard guard{&destroyed};
        co_await child();
        parentContinued = true;
    };
    self = loop.start(parent());
    stepBy(0.016, 3);
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(parentContinued);
    EXPECT_FALSE(self.running());
}

TEST_F(TaskTest, NextFrameGivesTheTimeStep)
{
    std::vector<double> steps;
    auto task = [&]() -> Task {
        // The result of awaiting nextFrame is the length of the step that resumed the task. Steps
        // of 0.25 and 0.5 are exact in binary, so the lists can be compared for equality.
        for (int i = 0; i < 2; ++i)
            steps.push_back(co_await nextFrame());
    };
    loop.start(task());
    stepBy(0.25);
    stepBy(0.5);
    EXPECT_EQ(steps, (std::vector<double>{0.25, 0.5}));
}
