/*
 * Runs duties and coroutine tasks in discrete steps and reports what makes another step necessary.
 * A step fixes its time values and clears the demands it is about to serve before it runs the
 * pump, the duties and the waiting tasks, so demands raised meanwhile survive for the next one.
 * Tasks live in shared states that are resumed through their leaf and destroyed through their
 * root; a state is marked finished first and dropped from the list later. Callbacks may change the
 * lists, so the passes walk copies and recheck flags.
 */
#include "platform/FrameLoop.h"

#include "platform/Logging.h"

#include <algorithm>
#include <cmath>

namespace rummy {

namespace {
FrameLoop* s_instance = nullptr;
}

FrameLoop::FrameLoop(Clock& clock)
    : m_clock(clock)
    , m_startTime(clock.now())
    , m_lastNow(m_startTime)
{
    if (!s_instance)
        s_instance = this;
}

FrameLoop::~FrameLoop()
{
    stopAllTasks();
    for (auto& state : m_tasks)
        state->loop = nullptr;
    if (s_instance == this)
        s_instance = nullptr;
}

FrameLoop* FrameLoop::instance()
{
    return s_instance;
}

FrameLoop::DutyId FrameLoop::addDuty(Duty duty)
{
    const DutyId id = m_nextDutyId++;
    m_duties.push_back(std::make_shared<DutyEntry>(DutyEntry{id, std::move(duty)}));
    return id;
}

void FrameLoop::removeDuty(DutyId id)
{
    // Flag first: the list copy in runDuties() shares these entries, so a duty removed mid-step is
    // skipped there, and the erase waits for the end of that pass.
    for (auto& entry : m_duties) {
        if (entry->id == id)
            entry->removed = true;
    }
    if (!m_stepping)
        std::erase_if(m_duties, [](const auto& e) { return e->removed; });
}

bool FrameLoop::hasDuty(DutyId id) const
{
    return std::any_of(m_duties.begin(), m_duties.end(),
                       [id](const auto& e) { return e->id == id && !e->removed; });
}

void FrameLoop::setPump(std::function<void()> pump)
{
    m_pump = std::move(pump);
}

TaskHandle FrameLoop::start(Task task)
{
    Task::Handle handle = task.release();
    if (!handle)
        return {};
    auto state = std::make_shared<detail::TaskState>();
    state->loop = this;
    state->id = m_nextTaskId++;
    state->root = handle;
    state->leaf = handle;
    handle.promise().state = state;
    m_tasks.push_back(state);
    resume(state);
    return TaskHandle(state);
}

std::size_t FrameLoop::runningTasks() const
{
    // A task that ended in its first run stays listed until the next drop, so finished states are
    // filtered out.
    return std::count_if(m_tasks.begin(), m_tasks.end(), [](const auto& s) { return !s->finished; });
}

void FrameLoop::stopAllTasks()
{
    // A copy, since destroying a coroutine frame can run destructors that start or stop tasks. A
    // task that is running now is only marked and stays listed.
    const auto tasks = m_tasks;
    for (const auto& state : tasks)
        stop(state);
    dropFinishedTasks();
}

void FrameLoop::step()
{
    if (m_stepping) {
        qCWarning(lcPlatform) << "frame step re-entered; ignored";
        return;
    }
    m_stepping = true;
    const double now = m_clock.now();
    // A clock set back gives a step of 0, not a negative one. After a 10 s sleep with a limit of
    // 0.016, the duties get 0.016 while m_time still advances by 10.
    m_deltaTime = std::max(0.0, now - m_lastNow);
    if (m_nextStepLimit)
        m_deltaTime = std::min(m_deltaTime, *m_nextStepLimit);
    m_nextStepLimit.reset();
    m_lastNow = now;
    m_time = now - m_startTime;
    ++m_frame;
    // What this step was asked for it now gives; asks made while it runs are for the next.
    m_frameRequested = false;
    m_wakePending = false;
    // upper_bound also drops a time equal to m_time: a wake at 2.0 is served by a step at 2.0.
    m_wakeTimes.erase(m_wakeTimes.begin(), m_wakeTimes.upper_bound(m_time));

    if (m_pump)
        m_pump();
    runDuties();
    resumeTasks();
    m_stepping = false;
}

void FrameLoop::requestFrame()
{
    const bool had = m_frameRequested;
    m_frameRequested = true;
    if (!had)
        notifyWake();
}

// Rounding up turns 1.2341 into 1.235; the tiny subtraction keeps a time already on a millisecond
// from being pushed to the next one by floating-point noise. The listener is told only when the
// new time becomes the earliest.
void FrameLoop::wakeAt(double time)
{
    // Whole milliseconds up: a deadline asked again each frame stays one entry.
    time = std::ceil(time * 1000.0 - 1e-6) / 1000.0;
    const bool earliest = m_wakeTimes.empty() || time < *m_wakeTimes.begin();
    m_wakeTimes.insert(time);
    if (earliest)
        notifyWake();
}

void FrameLoop::wake()
{
    const bool had = m_wakePending;
    m_wakePending = true;
    if (!had)
        notifyWake();
}

void FrameLoop::notifyWake()
{
    // Inside a step the driver reads the demand when the step ends.
    if (!m_stepping && m_wakeListener)
        m_wakeListener();
}

bool FrameLoop::frameWanted() const
{
    if (m_frameRequested)
        return true;
    return std::any_of(m_tasks.begin(), m_tasks.end(), [](const auto& s) {
        return !s->finished && s->wake && s->waitKind == detail::WaitKind::Frame;
    });
}

std::optional<double> FrameLoop::nextWakeTime() const
{
    std::optional<double> next;
    if (!m_wakeTimes.empty())
        next = *m_wakeTimes.begin();
    for (const auto& s : m_tasks) {
        if (!s->finished && s->wake && s->waitKind == detail::WaitKind::Time && (!next || s->dueTime < *next))
            next = s->dueTime;
    }
    return next;
}

void FrameLoop::runDuties()
{
    // A copy of the list: a duty may add or remove duties while it runs.
    const auto duties = m_duties;
    for (const auto& entry : duties) {
        if (!entry->removed)
            entry->duty(m_deltaTime);
    }
    std::erase_if(m_duties, [](const auto& e) { return e->removed; });
}

bool FrameLoop::wholeSecondDue(double time, int& nextCheck)
{
    if (time < nextCheck)
        return false;
    // Skipped seconds are not made up: with nextCheck at 3, a time of 7.5 returns true once and
    // sets it to 8.
    nextCheck = static_cast<int>(std::floor(time)) + 1;
    return true;
}

void FrameLoop::resumeTasks()
{
    // Tasks started during this pass wait for the next frame.
    const auto tasks = m_tasks;
    for (const auto& state : tasks) {
        if (state->finished || state->running || !state->wake || state->suspendedAt >= m_frame)
            continue;
        switch (state->wake()) {
        case detail::Wake::Sleep:
            break;
        case detail::Wake::Abort:
            stop(state);
            break;
        case detail::Wake::Resume:
            // Cleared before resuming: the coroutine may install its next condition while it runs,
            // and a later reset would wipe that.
            state->wake = nullptr;
            resume(state);
            break;
        }
    }
    dropFinishedTasks();
}

void FrameLoop::resume(const std::shared_ptr<detail::TaskState>& state)
{
    // While this is set, stop() only marks the task, as a coroutine frame must not be destroyed
    // while it executes.
    state->running = true;
    state->leaf.resume();
    state->running = false;
    afterRun(state);
}

void FrameLoop::afterRun(const std::shared_ptr<detail::TaskState>& state)
{
    if (state->finished)
        return;
    // The stored root is type-erased; rebuilding the typed handle gives access to the promise and
    // its error.
    auto root = Task::Handle::from_address(state->root.address());
    if (root.done()) {
        if (auto error = root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                qCWarning(lcPlatform) << "task" << state->id << "ended by an exception:" << e.what();
            } catch (...) {
                qCWarning(lcPlatform) << "task" << state->id << "ended by an unknown exception";
            }
        }
        finish(*state);
    } else if (state->stopRequested) {
        // A stop asked for during the run takes effect here, now that the coroutine is suspended.
        finish(*state);
    }
}

void FrameLoop::stop(const std::shared_ptr<detail::TaskState>& state)
{
    if (state->finished)
        return;
    if (state->running)
        state->stopRequested = true; // destroyed when it next suspends
    else
        finish(*state);
}

void FrameLoop::finish(detail::TaskState& state)
{
    // Clear first: destructors in the frame may call back into the loop.
    std::coroutine_handle<> root = std::exchange(state.root, {});
    state.leaf = {};
    state.wake = nullptr;
    // Set before the destroy below, so a stop() called from those destructors returns early and
    // the frame is destroyed once.
    state.finished = true;
    if (root)
        root.destroy();
}

void FrameLoop::dropFinishedTasks()
{
    std::erase_if(m_tasks, [](const auto& s) { return s->finished; });
}

TaskHandle startTask(Task task)
{
    if (FrameLoop* loop = FrameLoop::instance())
        return loop->start(std::move(task));
    qCWarning(lcPlatform) << "task started without a frame loop; dropped";
    return {};
}

} // namespace rummy
