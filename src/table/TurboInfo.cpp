/*
 * Moves a panel in and out with two timed tasks, signalling each state change.
 */
#include "table/TurboInfo.h"

#include "platform/FrameLoop.h"

namespace rummy {

TurboInfo::TurboInfo(FrameLoop& loop, QObject* parent) : QObject(parent), m_loop(loop) {}

void TurboInfo::Show()
{
    m_visible = true;
    m_entered = false;
    emit changed();
    m_task = ScopedTask(m_loop.start(enter()));
}

void TurboInfo::DisableTurboPanel()
{
    if (!m_visible)
        return;
    m_task = ScopedTask(m_loop.start(leave()));
}

Task TurboInfo::enter()
{
    co_await seconds(startDelay);
    m_entered = true;
    emit changed();
}

Task TurboInfo::leave()
{
    m_entered = false; // colour reset and scaling exits
    emit changed();
    // The panel stays visible for these 0.6 s so its exit can play; hiding at once would cut it
    // off.
    co_await seconds(hideDelay);
    m_visible = false;
    emit changed();
}

} // namespace rummy
