/*
 * Grows and shrinks a pop-up's scale by handing timed runs to the base class.
 */
#include "effects/ScalingEffect.h"

#include "platform/Easing.h"

namespace rummy {

ScalingEffect::ScalingEffect(FrameLoop& loop, double scaleMultiplier, QObject* parent)
    : TimedEffect(loop, duration, parent)
    , m_final(scaleMultiplier)
{
}

void ScalingEffect::setScale(double s)
{
    m_scale = s;
    emit scaleChanged();
}

// No finish step is given, so the scale rests where the curve's value at 1 puts it: m_final for
// the default curve.
void ScalingEffect::EntryEffect()
{
    const QEasingCurve curve = scalingCurve;
    start({startDelay, false, [curve](double i) { return curved(curve, i); },
           [this](double f) { setScale(lerp(0.0, m_final, f)); }, {}});
}

void ScalingEffect::ExitEffect()
{
    // The progress is clamped but not curved: from a final scale of 1.2, a quarter of the way
    // gives 0.9, and the last step lands on 0.
    start({endDelay, false, [](double i) { return clamp01(i); }, [this](double f) { setScale(lerp(m_final, 0.0, f)); },
           {}});
}

} // namespace rummy
