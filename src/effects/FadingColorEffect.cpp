/*
 * Fades a backdrop's colour between transparent and its final colour by handing timed runs to the
 * base class.
 */
#include "effects/FadingColorEffect.h"

#include "platform/Easing.h"

namespace rummy {

FadingColorEffect::FadingColorEffect(FrameLoop& loop, QColor imageColor, QObject* parent)
    : TimedEffect(loop, duration, parent)
    , m_final(imageColor)
    , m_color(initialColor())
{
}

void FadingColorEffect::setColor(const QColor& c)
{
    m_color = c;
    emit colorChanged();
}

void FadingColorEffect::ChangeColor()
{
    fade(initialColor(), m_final);
}

void FadingColorEffect::SetInitialColor()
{
    fade(m_final, initialColor());
}

// Both directions begin at a fixed end, not at the current colour, so a call in mid-fade jumps to
// that end first.
void FadingColorEffect::fade(QColor from, QColor to)
{
    // Copied into the run, so changing colorCurve later affects only later fades.
    const QEasingCurve curve = colorCurve;
    start({startDelay, false, [curve](double i) { return curved(curve, i); },
           [this, from, to](double f) { setColor(lerp(from, to, f)); }, [this, to] { setColor(to); }});
}

} // namespace rummy
