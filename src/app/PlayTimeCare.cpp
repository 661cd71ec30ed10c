/*
 * Measures table time on the steps of the frame loop and turns it into played seconds, a break
 * reminder and a daily stop for new tables. tick() feeds PlayTime and decides when offerBreak()
 * may ask; dealDealt() puts a standing reminder away. m_asking says the question is on screen,
 * m_owed that it went unanswered and must be asked again.
 */
#include "app/PlayTimeCare.h"

#include "foundation/Formatter.h"

#include "foundation/UiServices.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace rummy {

PlayTimeCare::PlayTimeCare(FrameLoop& loop, UiServices& ui, PlayTime& playTime, Probes probes, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_ui(ui)
    , m_playTime(playTime)
    , m_probes(std::move(probes))
{
    m_lastTick = m_loop.timeSinceStart();
    m_duty = m_loop.addDuty([this](double dt) { tick(dt); });
}

PlayTimeCare::~PlayTimeCare()
{
    m_loop.removeDuty(m_duty);
    m_playTime.save();
}

QString PlayTimeCare::reminderText(double seconds)
{
    return QCoreApplication::translate("Texts", "You have played for %1. Take a break?").arg(Formatter::duration(seconds));
}

bool PlayTimeCare::tablesClosed()
{
    if (!m_playTime.limitReached())
        return false;
    m_ui.showAlert(limitMessage);
    return true;
}

void PlayTimeCare::tick(double)
{
    // The time between steps, not the time step: the loop may sleep between them.
    const double now = m_loop.timeSinceStart();
    const double played = std::max(0.0, now - m_lastTick);
    // Advanced before the early return below, so steps away from a table use up their time instead
    // of handing it to the next counted step.
    m_lastTick = now;
    m_playTime.setAccount(m_probes.account ? m_probes.account() : QString());
    if (!m_probes.tableOnScreen || !m_probes.tableOnScreen())
        return;
    m_loop.wakeAt(std::floor(now) + 1.0); // the reminder is looked at once a second
    m_playTime.addPlayed(played);
    if (m_asking && !m_ui.isAlertShowing()) {
        // Another alert took the pop-up over: the reminder went unanswered.
        m_asking = false;
        m_owed = true;
    }
    // Without a betweenDeals probe no break is offered; without an ownTurn probe it counts as not
    // the player's turn.
    const bool between = m_probes.betweenDeals && m_probes.betweenDeals() && !(m_probes.ownTurn && m_probes.ownTurn());
    if (!m_asking && between && (m_owed || m_playTime.reminderDue()) && !m_ui.isAlertShowing())
        offerBreak();
}

void PlayTimeCare::dealDealt()
{
    if (!m_asking)
        return;
    m_owed = true;
    // "Keep playing" clears m_asking alone, so the debt noted above survives the closing and a
    // later tick() can offer the break again.
    m_ui.closeStandingAlert(true);
}

void PlayTimeCare::offerBreak()
{
    m_asking = true;
    m_owed = false;
    m_playTime.reminded();
    m_ui.showStandingAlert(
        reminderText(m_playTime.todaySeconds()), [this] { m_asking = false; }, QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Keep playing")),
        [this] {
            m_asking = false;
            if (m_probes.leaveTable)
                m_probes.leaveTable();
        },
        QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Back to lobby")));
}

} // namespace rummy
