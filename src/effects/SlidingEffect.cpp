/*
 * Moves a panel between two fixed positions through timed runs, and tells one shared hook about
 * each slide that is requested.
 */
#include "effects/SlidingEffect.h"

#include "platform/Easing.h"

namespace rummy {

namespace {
// One hook serves all sliding effects; as a function's static it is built on first use, whatever
// the start-up order.
SlidingEffect::SlideHook& slideHook()
{
    static SlidingEffect::SlideHook hook;
    return hook;
}
} // namespace

SlidingEffect::SlidingEffect(FrameLoop& loop, QPointF initialPosition, QPointF finalPosition, QObject* parent)
    : TimedEffect(loop, duration, parent)
    , m_initial(initialPosition)
    , m_final(finalPosition)
    , m_position(initialPosition)
{
}

void SlidingEffect::setSlideHook(SlideHook hook)
{
    slideHook() = std::move(hook);
}

void SlidingEffect::EntryEffect()
{
    slide(m_initial, m_final, startDelay);
}

void SlidingEffect::ExitEffect()
{
    slide(m_final, m_initial, exitDelay);
}

// Starts from a fixed end, not from the current position, so a reversal in mid-slide jumps.
void SlidingEffect::slide(QPointF from, QPointF to, double delay)
{
    // Called before the delay begins, so the hook runs ahead of the movement. The test is needed
    // because calling an empty std::function throws.
    if (slideHook())
        slideHook()(*this);
    const QEasingCurve curve = slideCurve;
    start({delay, false, [curve](double i) { return curved(curve, i); },
           [this, from, to](double f) {
               m_position = lerp(from, to, f);
               emit positionChanged();
           },
           {}});
}

} // namespace rummy
