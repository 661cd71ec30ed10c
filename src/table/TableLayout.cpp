/*
 * Remembers the last scene position reported for a seat or place and emits changed() when a report
 * differs.
 */
#include "table/TableLayout.h"

namespace rummy {

void TableLayout::reportSeat(int slot, QPointF scenePos)
{
    if (slot < 0 || slot >= int(m_seats.size()) || m_seats[slot] == scenePos)
        return;
    m_seats[slot] = scenePos;
    emit changed();
}

void TableLayout::reportPlace(Place place, QPointF scenePos)
{
    // value() also gives (0, 0) for an unknown place, so contains() lets a first report of (0, 0)
    // through.
    if (m_places.value(place) == scenePos && m_places.contains(place))
        return;
    m_places.insert(place, scenePos);
    emit changed();
}

QPointF TableLayout::seat(int slot) const
{
    return slot >= 0 && slot < int(m_seats.size()) ? m_seats[slot] : QPointF();
}

} // namespace rummy
