/*
 * Passes control between the coroutines of one task and the frame loop. A parent and the children
 * it awaits share one TaskState, whose leaf is the coroutine to resume next: awaiting a child
 * moves it down, the child's end moves it back up. Waits for a frame, a time or a condition go
 * through suspendOn, which stores a wake function for the loop to ask.
 */
#include "platform/Task.h"

#include "platform/FrameLoop.h"

namespace rummy {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept
{
    auto& promise = h.promise();
    if (promise.continuation) {
        promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    // A root has no parent to continue, so control returns to whoever resumed it.
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::ChildAwaiter::await_suspend(Handle parent) noexcept
{
    auto& state = parent.promise().state;
    // Set before the child runs, because its own first co_await reads the state from its promise.
    child.promise().state = state;
    child.promise().continuation = parent;
    state->leaf = child;
    return child;
}

void Task::ChildAwaiter::await_resume() const
{
    // An exception that ended the child waits in its promise and surfaces here, in the parent.
    if (child && child.promise().error)
        std::rethrow_exception(child.promise().error);
}

Task& Task::operator=(Task&& other) noexcept
{
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Task::~Task()
{
    if (m_handle)
        m_handle.destroy();
}

bool TaskHandle::running() const
{
    auto state = m_state.lock();
    return state && !state->finished;
}

void TaskHandle::stop()
{
    auto state = m_state.lock();
    if (state && state->loop)
        state->loop->stop(state);
}

ScopedTask& ScopedTask::operator=(ScopedTask&& other) noexcept
{
    if (this != &other) {
        // Stops the old task first; without the self-check, a self-move would stop its own task.
        m_handle.stop();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

namespace detail {

void suspendOn(Task::Handle h, std::function<Wake()> wake, WaitKind kind, double dueTime)
{
    auto& state = h.promise().state;
    state->leaf = h;
    state->wake = std::move(wake);
    state->waitKind = kind;
    state->dueTime = dueTime;
    state->suspendedAt = state->loop ? state->loop->frameCount() : 0;
}

void wakeLoopOf(const std::weak_ptr<TaskState>& task)
{
    if (auto state = task.lock(); state && state->loop)
        state->loop->wake();
}

} // namespace detail

void NextFrameAwaiter::await_suspend(Task::Handle h)
{
    loop = h.promise().state->loop;
    detail::suspendOn(h, [] { return detail::Wake::Resume; });
}

double NextFrameAwaiter::await_resume() const noexcept
{
    return loop ? loop->deltaTime() : 0.0;
}

void SecondsAwaiter::await_suspend(Task::Handle h)
{
    // A hair of slack so that summed frame steps (60 x 1/60) count as a full second.
    constexpr double slack = 1e-9;
    FrameLoop* loop = h.promise().state->loop;
    // A 1 s wait begun at 2.0 is due at 2.999999999.
    const double due = loop->timeSinceStart() + duration - slack;
    detail::suspendOn(
        h, [loop, due] { return loop->timeSinceStart() >= due ? detail::Wake::Resume : detail::Wake::Sleep; },
        detail::WaitKind::Time, due);
}

void UntilAwaiter::await_suspend(Task::Handle h)
{
    // await_ready has already found the predicate false, so it can be moved out of the awaiter.
    detail::suspendOn(h, [pred = std::move(predicate)] {
        return pred() ? detail::Wake::Resume : detail::Wake::Sleep;
    });
}

} // namespace rummy
