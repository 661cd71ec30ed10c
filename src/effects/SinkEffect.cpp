/*
 * Scales a panel between its starting factor and full size through timed runs, and tracks whether
 * it should be seen.
 */
#include "effects/SinkEffect.h"

#include "platform/Easing.h"

namespace rummy {

SinkEffect::SinkEffect(FrameLoop& loop, double scaleFactor, QObject* parent)
    : TimedEffect(loop, duration, parent)
    , m_initial(scaleFactor)
    , m_scale(scaleFactor)
{
}

void SinkEffect::setScale(double s)
{
    m_scale = s;
    emit scaleChanged();
}

void SinkEffect::setVisible(bool v)
{
    if (m_visible == v)
        return;
    m_visible = v;
    emit visibleChanged();
}

void SinkEffect::OpeningAction()
{
    // Made visible before the run starts, so that a panel hidden by an earlier close shows the
    // whole movement.
    setVisible(true);
    const QEasingCurve curve = scaleCurve;
    // With a factor of 1.2, a fraction of 0.5 gives a scale of 1.1.
    start({0, true, [curve](double i) { return curved(curve, i); },
           [this](double f) { setScale(lerp(m_initial, 1.0, f)); }, {}});
}

void SinkEffect::ClosingAction()
{
    const QEasingCurve curve = scaleCurve;
    // Hiding is left to the finish step, a frame after the last scale step, so the panel stays
    // visible while it is still moving.
    start({0, true, [curve](double i) { return curved(curve, i); },
           [this](double f) { setScale(lerp(1.0, m_initial, f)); }, [this] { setVisible(false); }});
}

} // namespace rummy
