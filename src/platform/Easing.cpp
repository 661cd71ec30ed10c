/*
 * Computes clamped, eased and wrapped values for animation. The tween() overloads chain the rest:
 * progress is clamped, shaped by the curve and then used to interpolate, so a curve that
 * overshoots also carries the result past its end value.
 */
#include "platform/Easing.h"

#include <algorithm>
#include <cmath>

namespace rummy {

double clamp01(double t)
{
    // std::clamp would let NaN through, since its comparisons are all false.
    if (std::isnan(t))
        return 0.0;
    return std::clamp(t, 0.0, 1.0);
}

double ease(const QEasingCurve& curve, double progress)
{
    return curve.valueForProgress(clamp01(progress));
}

double lerp(double from, double to, double t)
{
    return from + (to - from) * t;
}

QPointF lerp(QPointF from, QPointF to, double t)
{
    return from + (to - from) * t;
}

QColor lerp(const QColor& from, const QColor& to, double t)
{
    // Both colours are brought to RGB first, so that the channels match whatever colour model each
    // was given in.
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF(), t)), float(lerp(a.greenF(), b.greenF(), t)),
                            float(lerp(a.blueF(), b.blueF(), t)), float(lerp(a.alphaF(), b.alphaF(), t)));
}

double inverseLerp(double from, double to, double value)
{
    if (from == to)
        return 0.0;
    return clamp01((value - from) / (to - from));
}

double tween(double from, double to, const QEasingCurve& curve, double progress)
{
    return lerp(from, to, ease(curve, progress));
}

QPointF tween(QPointF from, QPointF to, const QEasingCurve& curve, double progress)
{
    return lerp(from, to, ease(curve, progress));
}

double moveTowards(double current, double target, double maxDelta)
{
    // Landing exactly on the target keeps the last step from overshooting.
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

double repeat(double t, double length)
{
    // Written as a negation so that a NaN length is rejected too.
    if (!(length > 0.0))
        return 0.0;
    // Flooring also wraps negative time: t = -1 with length 4 gives -1 + 4 = 3. The clamp absorbs
    // rounding errors.
    return std::clamp(t - std::floor(t / length) * length, 0.0, length);
}

double pingPong(double t, double length)
{
    if (!(length > 0.0))
        return 0.0;
    // One cycle is there and back: for t = 5 and length 4, r is 5 and the result is 4 - 1 = 3, on
    // the way back.
    const double r = repeat(t, length * 2.0);
    return length - std::abs(r - length);
}

} // namespace rummy
