/*
 * Ties a decoration's visibility to a frame-loop duty, whose id doubles as the shown flag: zero
 * means hidden.
 */
#include "effects/Decoration.h"

namespace rummy {

Decoration::Decoration(FrameLoop& loop, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
{
}

Decoration::~Decoration()
{
    // The duty's lambda captures this, so it must not outlive the object.
    if (m_duty)
        m_loop.removeDuty(m_duty);
}

void Decoration::setShown(bool shown)
{
    if (shown == this->shown())
        return;
    if (shown)
        m_duty = m_loop.addDuty([this](double dt) {
            update(m_loop.timeSinceStart(), dt);
            m_loop.requestFrame(); // it moves as long as it shows
        });
    else {
        m_loop.removeDuty(m_duty);
        m_duty = 0;
    }
    emit shownChanged();
}

} // namespace rummy
