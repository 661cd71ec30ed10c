/*
 * Derives a rotation from the app's running time while the decoration is shown.
 */
#include "effects/SwingingEffect.h"

#include "platform/Easing.h"

namespace rummy {

void SwingingEffect::update(double time, double)
{
    // With the default curve the angle climbs from 0 to speed over a second, then jumps back to 0.
    m_rotation = animationCurve.valueForProgress(repeat(time, 1.0)) * speed;
    emit rotationChanged();
}

} // namespace rummy
