#pragma once
// Step-wise work as C++20 coroutines on the frame loop.
//
//   Task countdown(Label* label) {
//       for (int s = 10; s > 0; --s) {
//           label->setText(QString::number(s));
//           co_await seconds(1);
//       }
//   }
//   TaskHandle h = FrameLoop::instance()->start(countdown(label));
//   ...
//   h.stop();   // the coroutine frame is destroyed, its locals run their destructors
//
// A started task runs at once up to its first co_await; after that it is resumed
// by FrameLoop::step(). Awaitables: nextFrame(), seconds(s), until(pred), another
// Task (runs as a child, the parent continues when it ends), and Completion<T>.
//
// stop() may be called from anywhere, also from inside the task itself (the frame
// is then destroyed as soon as the task reaches its next co_await). A TaskHandle
// does not own the task: dropping it leaves the task running; ScopedTask stops it
// when it goes out of scope (use it for tasks that capture `this`).
//
// A coroutine lambda's captures live in the lambda object, not in the coroutine
// frame: keep the lambda alive while its task runs, or pass what the task needs
// as parameters (those are copied into the frame).
//
// g++ 12 destroys a lambda made inside a co_await expression twice. A lambda that
// captures only pointers and references survives that; one holding a string or
// another counted value must be made apart:
//   Task call = api.Register(id, [this, id] { mark(id); });
//   co_await std::move(call);
#include <QtGlobal>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace rummy {

class FrameLoop;
class Task;

namespace detail {

enum class Wake { Sleep, Resume, Abort };

// What a suspended task waits for, so the loop knows what to ask of the next frame:
// a frame (nextFrame, a polled condition), a time (seconds), or a signal from
// outside (a Completion set by a reply), which wakes the loop itself.
enum class WaitKind { Frame, Time, Signal };

// Shared by a started task's root coroutine and the child tasks it awaits.
struct TaskState
{
    FrameLoop* loop = nullptr;
    quint64 id = 0;
    std::coroutine_handle<> root;   // owned; destroyed when the task ends or stops
    std::coroutine_handle<> leaf;   // innermost coroutine, the one to resume
    std::function<Wake()> wake;     // set while suspended
    WaitKind waitKind = WaitKind::Frame;
    double dueTime = 0;             // time since start a WaitKind::Time wait ends
    quint64 suspendedAt = 0;        // frame of the last suspension
    bool running = false;           // on the call stack right now
    bool stopRequested = false;
    bool finished = false;
};

} // namespace detail

class Task
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type
    {
        std::shared_ptr<detail::TaskState> state;
        std::coroutine_handle<> continuation; // the parent, when run as a child
        std::exception_ptr error;

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    struct ChildAwaiter
    {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool valid() const { return bool(m_handle); }
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{m_handle}; }

private:
    friend class FrameLoop;
    explicit Task(Handle h) : m_handle(h) {}
    Handle release() { return std::exchange(m_handle, {}); }

    Handle m_handle;
};

// Refers to a started task; copyable, does not keep it alive.
class TaskHandle
{
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::TaskState> state) : m_state(std::move(state)) {}

    // True until the task ends or is stopped.
    bool running() const;
    // Ends the task; its coroutine frame is destroyed. Safe to repeat.
    void stop();

private:
    std::weak_ptr<detail::TaskState> m_state;
};

// Stops its task when destroyed or reassigned.
class ScopedTask
{
public:
    ScopedTask() = default;
    ScopedTask(TaskHandle handle) : m_handle(std::move(handle)) {}
    ScopedTask(ScopedTask&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ScopedTask& operator=(ScopedTask&& other) noexcept;
    ScopedTask(const ScopedTask&) = delete;
    ScopedTask& operator=(const ScopedTask&) = delete;
    ~ScopedTask() { m_handle.stop(); }

    bool running() const { return m_handle.running(); }
    void stop() { m_handle.stop(); }

private:
    TaskHandle m_handle;
};

namespace detail {
// Suspends the task of `h` until `wake` says so.
void suspendOn(Task::Handle h, std::function<Wake()> wake, WaitKind kind = WaitKind::Frame, double dueTime = 0);
// Tells the loop of a waiting task that its signal came (outside a frame step).
void wakeLoopOf(const std::weak_ptr<TaskState>& task);
} // namespace detail

struct NextFrameAwaiter
{
    FrameLoop* loop = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    double await_resume() const noexcept; // the time step of the frame that resumed it
};

struct SecondsAwaiter
{
    double duration;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

struct UntilAwaiter
{
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Resumes on the next frame; `double dt = co_await nextFrame();` gives its time step.
inline NextFrameAwaiter nextFrame() { return {}; }
// Resumes on the first frame whose time since start is at least `s` later
// (a zero or negative wait still yields one frame).
inline SecondsAwaiter seconds(double s) { return {s}; }
// Continues at once when `pred` holds, else checks it once per frame.
inline UntilAwaiter until(std::function<bool()> pred) { return {std::move(pred)}; }

// A one-shot result a task can await: the producer calls set(value) (later calls
// are ignored), the awaiting task resumes with the value at the next task pass of
// the frame loop, never inside the producer's call (a set() from the pump or a
// duty resumes it in that same step; at once when it was already set). Copies share one result, so a copy can go into a
// reply callback. When every copy is gone without set(), or cancel() is called,
// a waiting task ends (it is stopped, as by TaskHandle::stop). `co_await c` keeps
// the coroutine's own copy, so it waits until set, cancelled or stopped;
// `co_await std::move(c)` hands the copy over, so dropping the producers ends it.
template <typename T = void>
class Completion
{
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct Slot
    {
        std::optional<Stored> value;
        bool abandoned = false;
        std::weak_ptr<detail::TaskState> waiter; // woken when the result comes
    };
    struct Core
    {
        std::shared_ptr<Slot> slot = std::make_shared<Slot>();
        ~Core()
        {
            if (!slot->value) {
                slot->abandoned = true;
                detail::wakeLoopOf(slot->waiter);
            }
        }
    };

public:
    Completion() : m_core(std::make_shared<Core>()) {}

    template <typename U = T>
        requires(!std::is_void_v<U>)
    void set(U value)
    {
        if (m_core && !isDone()) {
            m_core->slot->value.emplace(std::move(value));
            detail::wakeLoopOf(m_core->slot->waiter);
        }
    }

    template <typename U = T>
        requires std::is_void_v<U>
    void set()
    {
        if (m_core && !isDone()) {
            m_core->slot->value.emplace();
            detail::wakeLoopOf(m_core->slot->waiter);
        }
    }

    void cancel()
    {
        if (m_core && !isDone()) {
            m_core->slot->abandoned = true;
            detail::wakeLoopOf(m_core->slot->waiter);
        }
    }

    bool isSet() const { return m_core && m_core->slot->value.has_value(); }
    bool isDone() const { return !m_core || isSet() || m_core->slot->abandoned; }

    struct Awaiter
    {
        std::shared_ptr<Slot> slot;
        bool await_ready() const noexcept { return slot->value.has_value(); }
        void await_suspend(Task::Handle h)
        {
            slot->waiter = h.promise().state;
            detail::suspendOn(
                h,
                [s = slot] {
                    if (s->value)
                        return detail::Wake::Resume;
                    return s->abandoned ? detail::Wake::Abort : detail::Wake::Sleep;
                },
                detail::WaitKind::Signal);
        }
        T await_resume() const
        {
            if constexpr (!std::is_void_v<T>)
                return *slot->value;
        }
    };

    Awaiter operator co_await() const& { return Awaiter{slotOrAbandoned()}; }
    Awaiter operator co_await() &&
    {
        Awaiter awaiter{slotOrAbandoned()};
        m_core.reset();
        return awaiter;
    }

private:
    std::shared_ptr<Slot> slotOrAbandoned() const
    {
        if (m_core)
            return m_core->slot;
        auto slot = std::make_shared<Slot>(); // moved-from: nothing will ever set it
        slot->abandoned = true;
        return slot;
    }

    std::shared_ptr<Core> m_core;
};

} // namespace rummy
