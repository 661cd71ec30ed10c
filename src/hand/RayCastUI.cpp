/*
 * Keeps the on/off state, probe and callback of the hit test, and hands each reported hit to the
 * callback. Reports that arrive while it is inactive, or that found nothing, are not passed on.
 */
#include "hand/RayCastUI.h"

namespace rummy {

void RayCastUI::enableRayCast(bool active, OnHit onHit, Probe probe)
{
    m_active = active;
    m_onHit = std::move(onHit);
    m_probe = probe;
    emit changed();
}

void RayCastUI::disableRayCast()
{
    if (!m_active)
        return;
    // The callback stays stored; the flag alone silences report().
    m_active = false;
    emit changed();
}

void RayCastUI::RaycastOneFrame(const OnHit& onHit, const HitTarget& found)
{
    if (found.isSomething() && onHit)
        onHit(found);
}

void RayCastUI::report(const HitTarget& found, double now)
{
    if (!m_active)
        return;
    begTime = now;
    if (found.isSomething() && m_onHit)
        m_onHit(found);
}

} // namespace rummy
