#pragma once
// Drives the client on the UI thread. Each step(): read the clock, work out the
// frame time step, run the pump (the realtime client's queued events), run the
// per-frame duties, then resume the tasks that are due.
//
// The first FrameLoop constructed is the instance() until it is destroyed; a
// later one works on its own (tests build one per test on a ManualClock).
#include "platform/Clock.h"
#include "platform/Task.h"

#include <QtGlobal>
#include <functional>
#include <memory>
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

    double deltaTime() const { return m_deltaTime; }
    double timeSinceStart() const { return m_time; }
    quint64 frameCount() const { return m_frame; }
    const Clock& clock() const { return m_clock; }

    // The once-per-whole-second check: true when `time` has reached `nextCheck`,
    // which then becomes the whole part of `time` plus one.
    static bool wholeSecondDue(double time, int& nextCheck);
    bool wholeSecondDue(int& nextCheck) const { return wholeSecondDue(m_time, nextCheck); }

private:
    friend void detail::suspendOn(Task::Handle, std::function<detail::Wake()>);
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
};

// Starts `task` on FrameLoop::instance(); without a loop the task is dropped
// (never run) and a warning logged.
TaskHandle startTask(Task task);

} // namespace rummy
