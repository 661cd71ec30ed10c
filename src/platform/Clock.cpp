/*
 * Reports seconds by scaling the nanoseconds of a timer started at construction.
 */
#include "platform/Clock.h"

namespace rummy {

RealClock::RealClock()
{
    m_timer.start();
}

double RealClock::now() const
{
    return static_cast<double>(m_timer.nsecsElapsed()) / 1e9;
}

} // namespace rummy
