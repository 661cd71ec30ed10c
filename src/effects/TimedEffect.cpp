/*
 * Runs the timed effects as coroutines on the frame loop. A subclass passes start() a Run; step()
 * waits out its delay, applies a value each frame, calls finish and reports through ended(). The
 * count of runs under way decides when runningChanged is emitted: on the first start and on the
 * last end.
 */
#include "effects/TimedEffect.h"

#include "platform/Easing.h"

#include <algorithm>

namespace rummy {

TimedEffect::TimedEffect(FrameLoop& loop, double time, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_time(time)
{
}

TimedEffect::~TimedEffect() = default;

bool TimedEffect::running() const
{
    return m_underWay > 0;
}

int TimedEffect::runsUnderWay() const
{
    return m_underWay;
}

double TimedEffect::curved(const QEasingCurve& curve, double i)
{
    return clamp01(curve.valueForProgress(clamp01(i)));
}

void TimedEffect::start(Run run)
{
    // Finished runs are dropped here and not in ended(), which is called from inside the coroutine
    // that its handle in m_runs owns.
    m_runs.erase(std::remove_if(m_runs.begin(), m_runs.end(), [](const ScopedTask& t) { return !t.running(); }),
                 m_runs.end());
    // Counted before the task starts, since a run may take its first step at once.
    ++m_underWay;
    if (m_underWay == 1)
        emit runningChanged();
    m_runs.emplace_back(m_loop.start(step(&m_loop, m_time, std::move(run), this)));
}

void TimedEffect::ended()
{
    --m_underWay;
    if (m_underWay == 0)
        emit runningChanged();
}

Task TimedEffect::step(FrameLoop* loop, double time, Run run, TimedEffect* owner)
{
    // The duration must be above zero, as it is divided by here.
    const double rate = 1.0 / time;
    double i = 0.0;
    bool atOnce = run.firstStepAtOnce;
    if (run.delay > 0)
        co_await seconds(run.delay);
    for (;;) {
        double dt = loop->deltaTime();
        if (!atOnce)
            dt = co_await nextFrame();
        atOnce = false;
        // For a time of 0.25 and frames of 0.1, i goes 0.4, 0.8, 1.2; the frame after that ends
        // the run. Since i can pass 1, fraction has to clamp it.
        if (i >= 1.0)
            break;
        i += rate * dt;
        run.apply(run.fraction(i));
    }
    if (run.finish)
        run.finish();
    owner->ended();
}

} // namespace rummy
