/*
 * Runs the split offer from its arrival to its end. SetSplitDetails opens the panel and starts the
 * countdown task unless one is already running, and ResetSplitRows closes it, both when time runs
 * out and when a caller ends the offer. The player's consent goes out through the dispatcher's
 * requests and leaves the countdown running.
 */
#include "table/SplitGame.h"

#include "foundation/CacheMemory.h"
#include "foundation/Constants.h"
#include "platform/FrameLoop.h"
#include "table/GameTableEventHandler.h"
#include "table/TableRequests.h"
#include "foundation/Formatter.h"

#include <QDateTime>

namespace rummy {

SplitGame::SplitGame(FrameLoop& loop, QObject* parent)
    : TableBaseView(parent)
    , m_loop(loop)
{
}

QVariantList SplitGame::rowsForView() const
{
    QVariantList out;
    for (const SplitRow& r : m_rows)
        out << QVariantMap{{QStringLiteral("playerName"), r.playerName},
                           {QStringLiteral("playerTotalScore"), r.playerTotalScore},
                           {QStringLiteral("winningAmountValueAfterSplit"), r.winningAmountValueAfterSplit},
                           {QStringLiteral("splitChoice"), r.splitChoice}};
    return out;
}

void SplitGame::SetSplitDetails(const Response<SplitModel>& response)
{
    m_showing = true;
    m_message = response.message;
    // An offer without splits keeps the rows already shown; only the message changes.
    if (!response.data.splits.isEmpty())
        SetRowInfo(response.data.splits);
    if (!m_timerRunning) {
        m_timerRunning = true;
        m_time = response.data.time;
        // No time: the ring is full at once.
        m_fill = m_time > 0 ? 0.0 : 1.0;
        m_ringStartedAtMs = double(QDateTime::currentMSecsSinceEpoch());
        // Emitted after m_timerRunning and m_time are set, because ringSeconds is worked out from
        // both.
        emit fillChanged();
        m_timerTask = ScopedTask(m_loop.start(countdown()));
    }
    emit changed();
}

void SplitGame::SetRowInfo(const QList<Splits>& splits)
{
    const auto answer = [](const Splits& s) { return s.accepted ? QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Accepted")) : QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Waiting")); };
    const bool cash = CacheMemory::GameType == Constants::GAME_TYPE::CASH;
    for (const Splits& s : splits) {
        // Rows are added only up to the offer's size: with 3 rows present, another offer of 3 adds
        // none.
        if (m_rows.size() >= splits.size())
            break;
        m_rows << SplitRow{s.unique_name, s.score, Formatter::amount(s.amount, cash), answer(s)};
    }
    // Only the answer is refreshed here; score and share stay as they were when the row was made.
    for (const Splits& s : splits)
        for (SplitRow& row : m_rows)
            if (row.playerName == s.unique_name)
                row.splitChoice = answer(s);
}

Task SplitGame::countdown()
{
    // The flag reads the other way round: false while counting, true once stopped.
    m_isCounterStart = false;
    m_counter = 0;
    for (;;) {
        if (m_isCounterStart)
            co_return;
        // With a time of 3 the text shows 3, 2, 1, 0, each for a second, so the panel closes about
        // one second after the 0 appears.
        const int left = m_time - m_counter;
        m_timeText = QString::number(left);
        // At 0 the offer has run out: no answer can count any more.
        if (left <= 0)
            m_confirmVisible = false;
        emit changed();
        co_await seconds(1);
        if (m_counter >= m_time || left <= 0) {
            ResetSplitRows();
            co_return;
        }
        ++m_counter;
    }
}

void SplitGame::ResetSplitRows()
{
    // Tells a countdown that resumes after this to end without touching the panel.
    m_isCounterStart = true;
    m_rows.clear();
    // Restored for the next offer, since confirming or running out of time hides the button.
    m_confirmVisible = true;
    m_timeText = QStringLiteral("0");
    if (m_timerRunning) {
        m_timerRunning = false;
        m_fill = 0;
        m_counter = 0;
        emit fillChanged();
        m_timerTask.stop();
    }
    m_showing = false;
    emit changed();
}

void SplitGame::confirmButton()
{
    // Hidden before sending so that one offer gets one answer. The player's row changes only when
    // a later offer reports the acceptance.
    m_confirmVisible = false;
    emit changed();
    if (gameTableEventHandler && gameTableEventHandler->requests())
        gameTableEventHandler->requests()->SendSplitAcceptance(true);
}

} // namespace rummy
