/*
 * Turns the app's running time into an alpha through a back-and-forth curve.
 */
#include "effects/BlinkingEffect.h"

#include "platform/Easing.h"

namespace rummy {

void BlinkingEffect::update(double time, double)
{
    m_alpha = colorAlphaCurve.valueForProgress(pingPong(time, 1.0));
    emit alphaChanged();
}

} // namespace rummy
