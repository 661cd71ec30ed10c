/*
 * Counts a loading value up by frame time until it is full.
 */
#include "effects/CircleLoading.h"

namespace rummy {

void CircleLoading::update(double, double dt)
{
    if (m_value >= 100.0)
        return;
    // The last step may pass 100; fill() still reports 1.
    m_value += speed * dt;
    emit valueChanged();
}

} // namespace rummy
