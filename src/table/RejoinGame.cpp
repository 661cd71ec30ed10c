/*
 * Shows a rejoin offer and counts it down in a task on the frame loop. SetRejoinDetails starts the
 * countdown, and it ends by running out, by withdraw or by a newer offer; acceptBtn and rejectBtn
 * hide the panel and send the answer.
 */
#include "table/RejoinGame.h"

#include "platform/FrameLoop.h"
#include "table/GameTableEventHandler.h"
#include "table/TableHeader.h"
#include "table/TableRequests.h"

#include <QDateTime>
#include <algorithm>

namespace rummy {

RejoinGame::RejoinGame(FrameLoop& loop, QObject* parent)
    : TableBaseView(parent)
    , m_loop(loop)
{
}

void RejoinGame::SetRejoinDetails(const Response<RejoinModel>& response)
{
    if (response.data.time <= 0) {
        withdraw();
        return;
    }
    m_showing = true;
    m_message = response.message;
    const TableHeader* header = gameTableEventHandler ? gameTableEventHandler->tableHeader() : nullptr;
    m_tableText = header ? header->tableId() : QString();
    m_counter = 0;
    m_fill = 0;
    m_time = response.data.time;
    // A new offer can arrive during a countdown; the old task stops first, or both would advance
    // m_counter.
    m_rejoinTimerTask.stop();
    // Must be false before the task runs, which otherwise returns at its first check, and before
    // fillChanged, or ringSeconds() reads 0.
    m_isCounterStart = false;
    m_ringStartedAtMs = double(QDateTime::currentMSecsSinceEpoch());
    m_rejoinTimerTask = ScopedTask(m_loop.start(countdown()));
    emit fillChanged();
    emit changed();
}

Task RejoinGame::countdown()
{
    for (;;) {
        if (m_isCounterStart)
            co_return;
        m_timeText = QString::number(m_time - m_counter);
        emit changed();
        // Each number stands for one second, 0 included: a time of 2 shows 2, 1, 0.
        co_await seconds(1);
        if (m_counter >= m_time) {
            m_isCounterStart = true;
            emit fillChanged();
            hide();
        }
        ++m_counter;
    }
}

void RejoinGame::hide()
{
    if (!m_showing)
        return;
    m_showing = false;
    emit changed();
}

void RejoinGame::withdraw()
{
    m_isCounterStart = true;
    m_rejoinTimerTask.stop();
    emit fillChanged();
    hide();
}

void RejoinGame::acceptBtn() { answer(true); }

void RejoinGame::rejectBtn() { answer(false); }

void RejoinGame::answer(bool accept)
{
    // Hides the panel only; the countdown is not stopped here, and its own hide() later returns
    // early.
    hide();
    if (gameTableEventHandler && gameTableEventHandler->requests())
        gameTableEventHandler->requests()->SendRejoinAcceptance(accept);
}

} // namespace rummy
