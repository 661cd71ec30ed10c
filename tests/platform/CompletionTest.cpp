/*
 * Drives coroutine tasks that wait on a Completion and checks when they go on, with what value,
 * and when they end without one. The fixture steps a FrameLoop by hand over a manual clock, which
 * separates what happens inside set() or cancel() from what happens in the next step. Some tasks
 * hold a Guard, whose count shows that their frame is gone.
 */
#include "platform/FrameLoop.h"
#include "platform/Task.h"

#include <QString>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace rummy;

namespace {

// A local of the coroutine, so it counts both ways a frame can go: running to its end and being
// destroyed while suspended at co_await.
struct Guard
{
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

struct CompletionTest : ::testing::Test
{
    ManualClock clock;
    FrameLoop loop{clock};

    void stepFrame()
    {
        clock.advance(1.0 / 60.0);
        loop.step();
    }
};

// Stands in for a reply callback held by some other component.
struct FakeRequest
{
    std::function<void(QString)> onReply;
};

// The frame keeps these references, not copies, so the caller's objects must outlive the task.
Task awaitReply(FakeRequest& request, std::optional<QString>& got, int& destroyed)
{
    Guard guard{&destroyed};
    Completion<QString> reply;
    // The captured copy shares its state with the one awaited below, and mutable is needed because
    // a by-value capture is otherwise const.
    request.onReply = [reply](QString text) mutable { reply.set(std::move(text)); };
    // Hand the copy over, so dropping the callback abandons the wait.
    got = co_await std::move(reply);
}

} // namespace

TEST_F(CompletionTest, ResumesOnTheNextFrameWithTheValue)
{
    FakeRequest request;
    std::optional<QString> got;
    int destroyed = 0;
    loop.start(awaitReply(request, got, destroyed));
    stepFrame();
    EXPECT_FALSE(got);

    request.onReply(QStringLiteral("valid"));
    EXPECT_FALSE(got); // not inside the producer's call
    stepFrame();
    EXPECT_EQ(got, QStringLiteral("valid"));
    EXPECT_EQ(destroyed, 1);
}

TEST_F(CompletionTest, AlreadySetContinuesAtOnceAndSecondSetIsIgnored)
{
    Completion<int> done;
    done.set(7);
    done.set(8);
    int got = 0;
    // The captures live in the closure, not in the coroutine's frame, so the closure stays a named
    // local for as long as the task may run.
    auto task = [&]() -> Task { got = co_await done; };
    loop.start(task());
    EXPECT_EQ(got, 7);
    EXPECT_TRUE(done.isSet());
}

TEST_F(CompletionTest, VoidCompletion)
{
    Completion<> signal;
    bool after = false;
    auto task = [&, s = signal]() -> Task {
        co_await s;
        after = true;
    };
    loop.start(task());
    signal.set();
    stepFrame();
    EXPECT_TRUE(after);
}

TEST_F(CompletionTest, AbandonedProducerEndsTheWaitingTask)
{
    FakeRequest request;
    std::optional<QString> got;
    int destroyed = 0;
    // start() runs the task up to its co_await, which installs onReply; clearing the callback any
    // earlier would be undone by that.
    TaskHandle h = loop.start(awaitReply(request, got, destroyed));
    request.onReply = nullptr; // the only producer copy is gone
    stepFrame();
    EXPECT_FALSE(h.running());
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(got);
}

TEST_F(CompletionTest, CancelEndsTheWaitingTask)
{
    Completion<int> result;
    int destroyed = 0;
    bool resumed = false;
    auto task = [&]() -> Task {
        Guard guard{&destroyed};
        co_await result;
        resumed = true;
    };
    TaskHandle h = loop.start(task());
    result.cancel();
    result.set(3); // too late: stays cancelled
    stepFrame();
    EXPECT_FALSE(resumed);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(result.isSet());
}

TEST_F(CompletionTest, ProducerOutlivingAStoppedTaskIsHarmless)
{
    FakeRequest request;
    std::optional<QString> got;
    int destroyed = 0;
    TaskHandle h = loop.start(awaitReply(request, got, destroyed));
    // Destroys the suspended frame within the call, so the count is 1 before another step runs.
    h.stop();
    EXPECT_EQ(destroyed, 1);
    request.onReply(QStringLiteral("late")); // the reply arrives after the task is gone
    stepFrame();
    EXPECT_FALSE(got);
}

TEST_F(CompletionTest, SetFromADutyResumesInThatStepAfterTheDuties)
{
    Completion<int> reply;
    std::vector<std::string> order;
    auto task = [&]() -> Task {
        const int v = co_await reply;
        order.push_back("task " + std::to_string(v));
    };
    loop.start(task());
    // The value is set while duties run, yet the task waits for the rest of them: "set" and "duty"
    // come first, then "task 5".
    loop.addDuty([&](double) {
        if (!reply.isSet()) {
            reply.set(5);
            order.push_back("set");
        }
        order.push_back("duty");
    });
    stepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"set", "duty", "task 5"}));
}

TEST_F(CompletionTest, ASetBetweenStepsWakesTheLoopAndAWaitAsksForNoFrames)
{
    int wakes = 0;
    loop.setWakeListener([&] { ++wakes; });
    Completion<int> reply;
    std::optional<int> got;
    // Takes its Completion as a parameter, so the copy lives in the frame and the test keeps reply
    // as the producer.
    auto waiting = [](Completion<int> c, std::optional<int>& out) -> Task { out = co_await c; };
    loop.start(waiting(reply, got));
    stepFrame();
    EXPECT_FALSE(loop.frameWanted()); // nothing to draw while the reply is out
    EXPECT_FALSE(loop.nextWakeTime());
    EXPECT_EQ(wakes, 0);
    reply.set(4);
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(loop.wakePending());
    stepFrame();
    EXPECT_EQ(got, 4);
}
