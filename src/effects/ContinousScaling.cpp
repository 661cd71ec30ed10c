/*
 * Recomputes a pulsing scale from the app's running time while the decoration is shown.
 */
#include "effects/ContinousScaling.h"

#include "platform/Easing.h"

namespace rummy {

void ContinousScaling::update(double time, double)
{
    m_scale = animationCurve.valueForProgress(pingPong(time, 1.0)) * scalingMultiplier;
    emit scaleChanged();
}

} // namespace rummy
