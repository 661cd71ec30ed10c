/*
 * Holds the state of one toss card; show announces the new face before setFlight puts the card
 * back at its start, and unchanged values emit nothing.
 */
#include "table/CutForSeatCards.h"

namespace rummy {

void CutForSeatCards::show(const QString& face, bool glow)
{
    m_visible = true;
    m_glow = glow;
    m_face = face;
    emit changed();
    setFlight(0);
}

void CutForSeatCards::hide()
{
    if (!m_visible)
        return;
    m_visible = false;
    emit changed();
}

void CutForSeatCards::setFlight(double progress)
{
    if (progress == m_flight)
        return;
    m_flight = progress;
    emit flightChanged();
}

} // namespace rummy
