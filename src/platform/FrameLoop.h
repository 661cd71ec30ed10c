#pragma once
// Drives the client on the UI thread. Each step(): read the clock, work out the
// frame time step, run the pump (the realtime client's queued events), run the
// per-frame duties, then resume the tasks that are due.
//
// Frames on demand: the loop says after each step what it needs next (see
// frameWanted() and nextWakeTime()), and whoever drives it steps it only then.
// Nothing asks for frames by default: a task waiting a frame or polling a
// condition does, a seconds-wait asks for a wake at its end, and a duty that
// moves something asks each time it runs (requestFrame(), wakeAt()). Work that
// arrives between steps (a socket, a reply, input) calls wake().
//
// The first FrameLoop constructed is the instance() until it is destroyed; a
// later one works on its own (tests build one per test on a ManualClock).
#include "platform/Clock.h"
#include "platform/Task.h"

#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace rummy {

class FrameLoop
{
public:
    using DutyId = quint64;
    using Duty = std::function<void(double dt)>;

    explicit FrameLoop(Clock& clock);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    static FrameLoop* instance();

    // Duties run every frame in the order added. One added during a step first
    // runs on the next step; one removed during a step does not run again.
    DutyId addDuty(Duty duty);
    void removeDuty(DutyId id);
    bool hasDuty(DutyId id) const;

    // Runs before the duties each frame.
    void setPump(std::function<void()> pump);

    // Runs the task now up to its first co_await.
    TaskHandle start(Task task);
    std::size_t runningTasks() const;
    void stopAllTasks();

    void step();

    // Step again at the next frame: something moves. Asked during a step, it holds
    // for the step after; between steps, for the next one.
    void requestFrame();
    // Step no later than `time` (time since start). Held until a step reaches it;
    // ask for stable times (a deadline, the next whole second), not `now + x`.
    void wakeAt(double time);
    // Work arrived between steps: step soon (no frame needed for it).
    void wake();
    // After a step: does the next step have to come at the next frame?
    bool frameWanted() const;
    // After a step: the earliest time a step is due, if any.
    std::optional<double> nextWakeTime() const;
    // True when a step was asked for by wake() and not yet run.
    bool wakePending() const { return m_wakePending; }
    // Told when a request comes between steps (the driver reschedules then).
    void setWakeListener(std::function<void()> listener) { m_wakeListener = std::move(listener); }
    // The next step's time step is at most `dt`: the driver calls it after the
    // loop slept, so motion that starts then begins with one frame, not the
    // whole sleep. Time since start is not affected.
    void limitNextTimeStep(double dt) { m_nextStepLimit = dt; }
    // Time since start now, between steps (the clock read, no step taken).
    double timeNow() const { return m_clock.now() - m_startTime; }

    double deltaTime() const { return m_deltaTime; }
    // During a step, the time of that step; between steps (input, a reply, a socket
    // handler), the clock now: the loop may have slept since its last step.
    double timeSinceStart() const { return m_stepping ? m_time : std::max(m_time, timeNow()); }
    quint64 frameCount() const { return m_frame; }
    const Clock& clock() const { return m_clock; }

    // The once-per-whole-second check: true when `time` has reached `nextCheck`,
    // which then becomes the whole part of `time` plus one.
    static bool wholeSecondDue(double time, int& nextCheck);
    bool wholeSecondDue(int& nextCheck) const { return wholeSecondDue(m_time, nextCheck); }

private:
    friend void detail::suspendOn(Task::Handle, std::function<detail::Wake()>, detail::WaitKind, double);
    friend class TaskHandle;

    struct DutyEntry
    {
        DutyId id;
        Duty duty;
        bool removed = false;
    };

    void runDuties();
    void resumeTasks();
    void resume(const std::shared_ptr<detail::TaskState>& state);
    void afterRun(const std::shared_ptr<detail::TaskState>& state);
    void stop(const std::shared_ptr<detail::TaskState>& state);
    void finish(detail::TaskState& state);
    void dropFinishedTasks();

    Clock& m_clock;
    double m_startTime;
    double m_lastNow;
    double m_time = 0.0;
    double m_deltaTime = 0.0;
    quint64 m_frame = 0;
    bool m_stepping = false;

    std::function<void()> m_pump;
    std::vector<std::shared_ptr<DutyEntry>> m_duties;
    DutyId m_nextDutyId = 1;

    std::vector<std::shared_ptr<detail::TaskState>> m_tasks;
    quint64 m_nextTaskId = 1;

    bool m_frameRequested = false;      // for the step after the current one
    bool m_wakePending = false;
    std::set<double> m_wakeTimes;
    std::function<void()> m_wakeListener;
    std::optional<double> m_nextStepLimit;

    void notifyWake();
};

// Starts `task` on FrameLoop::instance(); without a loop the task is dropped
// (never run) and a warning logged.
TaskHandle startTask(Task task);

} // namespace rummy
