/*
 * Lifts a piece of confetti each frame until its age ends it.
 */
#include "effects/Confetti.h"

namespace rummy {

void Confetti::update(double, double dt)
{
    // The first frame only starts the clock: its dt moves the piece but does not age it.
    if (m_age < 0)
        m_age = 0;
    else
        m_age += dt;
    if (m_age >= lifetime) {
        setShown(false);
        // This runs inside the object's own frame duty, so deletion waits for the event loop.
        deleteLater();
        return;
    }
    m_rise += speed * dt;
    emit riseChanged();
}

} // namespace rummy
