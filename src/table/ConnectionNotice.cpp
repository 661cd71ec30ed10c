/*
 * Tracks the loss of the realtime link through a per-frame duty and turns it into a notice with a
 * seconds counter. A loss is latched in m_lost, so the link coming back does not clear it; that
 * takes a table event while connected, or leaving the table.
 */
#include "table/ConnectionNotice.h"

#include "table/GameTableEventHandler.h"

#include <cmath>

namespace rummy {

ConnectionNotice::ConnectionNotice(FrameLoop& loop, GameTableEventHandler& table, std::function<bool()> connected,
                                   std::function<bool()> atTable, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_connected(std::move(connected))
    , m_atTable(std::move(atTable))
{
    m_duty = loop.addDuty([this](double dt) { frame(dt); });
    // Any table event after the loss means the server rebuilt the table.
    connect(&table, &GameTableEventHandler::snapshotChanged, this, [this] {
        if (m_lost && m_connected()) {
            m_lost = false;
            set(false, {});
        }
    });
}

ConnectionNotice::~ConnectionNotice()
{
    // The duty's callback captures this object, so it must not outlive it.
    m_loop.removeDuty(m_duty);
}

void ConnectionNotice::frame(double dt)
{
    if (!m_atTable()) {
        m_lost = false;
        set(false, {});
        return;
    }
    if (!m_connected() && !m_lost) {
        m_lost = true;
        m_since = 0;
    }
    if (!m_lost)
        return;
    // Time is rounded down, so 2.9 seconds reads as 2 s, and set emits changed only when the whole
    // second moves on.
    m_since += dt;
    set(true, QStringLiteral("Reconnecting… %1 s").arg(int(std::floor(m_since))));
}

void ConnectionNotice::set(bool showing, const QString& text)
{
    if (m_showing == showing && m_text == text)
        return;
    m_showing = showing;
    m_text = text;
    emit changed();
}

} // namespace rummy
