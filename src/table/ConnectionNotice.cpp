/*
 * Keeps one notice for two troubles at the table: a lost link (m_lost) and a move left unanswered
 * too long (m_waiting). The frame duty detects the loss and counts its seconds, while requestSent
 * starts the answer wait and table events end it. A loss cancels the wait and takes over the
 * notice, and leaving the table clears both.
 */
#include "table/ConnectionNotice.h"

#include "foundation/Constants.h"
#include "platform/Logging.h"
#include "table/GameTableEventHandler.h"

#include <cmath>
#include <QCoreApplication>

namespace rummy {

const QString ConnectionNotice::waitingText = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Waiting for the server…"));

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
        // The link coming back does not end the notice by itself: the count runs on until a
        // snapshot arrives while connected.
        if (m_lost && m_connected()) {
            m_lost = false;
            set(false, {});
        }
    });
    connect(&table, &GameTableEventHandler::eventArrived, this, &ConnectionNotice::answered);
}

void ConnectionNotice::requestSent(const QString& tableEventType)
{
    namespace E = Constants::GAME_TABLE_EVENT;
    // The grouping report has no answer of its own.
    if (tableEventType != E::CARD_PICKED && tableEventType != E::PLAYER_TURN_FINISH
        && tableEventType != E::PLAYER_DROP && tableEventType != E::REQUEST_MELD_CARD)
        return;
    if (m_answerWait.running() || m_waiting)
        return; // the oldest unanswered move sets the time
    m_answerWait = ScopedTask(m_loop.start(waitForAnswer()));
}

Task ConnectionNotice::waitForAnswer()
{
    co_await seconds(answerWaitSeconds);
    if (m_lost || !m_connected() || !m_atTable())
        co_return; // a lost link says "Reconnecting…" instead
    qCInfo(lcTable) << "no answer from the server for" << answerWaitSeconds << "s";
    m_waiting = true;
    set(true, waitingText);
}

void ConnectionNotice::answered()
{
    // Any table event counts as the answer; it is not matched to the move that was sent.
    m_answerWait.stop();
    if (!m_waiting)
        return;
    m_waiting = false;
    if (!m_lost)
        set(false, {});
}

ConnectionNotice::~ConnectionNotice()
{
    // The duty's callback holds this object, so it must not outlive it.
    m_loop.removeDuty(m_duty);
}

void ConnectionNotice::frame(double dt)
{
    if (!m_atTable()) {
        m_lost = false;
        m_waiting = false;
        m_answerWait.stop();
        set(false, {});
        return;
    }
    const double now = m_loop.timeSinceStart();
    // Testing m_lost keeps m_lostAt at the first step of the loss, so the count does not restart
    // on each frame.
    if (!m_connected() && !m_lost) {
        m_lost = true;
        m_waiting = false;
        m_answerWait.stop();
        m_lostAt = now - dt; // counted from the step before, as the loss came between
    }
    if (!m_lost)
        return;
    const double since = now - m_lostAt;
    set(true, QCoreApplication::translate("Texts", "Reconnecting… %1 s").arg(int(std::floor(since))));
    // For a loss at 10.0 and a step at 12.4 the text says 2 s and the loop wakes at 13.0 to show
    // 3; without the wake an idle loop could leave the number standing.
    m_loop.wakeAt(m_lostAt + std::floor(since) + 1.0); // the next whole second shown
}

void ConnectionNotice::set(bool showing, const QString& text)
{
    // frame() calls this on each step, so an unchanged notice must not emit.
    if (m_showing == showing && m_text == text)
        return;
    m_showing = showing;
    m_text = text;
    emit changed();
}

} // namespace rummy
