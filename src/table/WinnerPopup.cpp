/*
 * Runs the winner pop-up as two timed tasks on the frame loop. ShowView stores the texts and the
 * callback, then starts the entry, which waits before it plays the alert and the scaling effect.
 * closeBtn starts the exit, whose end clears the showing flag, tells the bindings and runs the
 * callback. Both tasks go through m_task, and m_showing with m_leaving decide whether a close is
 * accepted.
 */
#include "table/WinnerPopup.h"

#include "foundation/CacheMemory.h"
#include "foundation/Formatter.h"
#include "platform/FrameLoop.h"
#include "table/TableAudioInterface.h"

#include <QRegularExpression>
#include <limits>

namespace rummy {

WinnerPopup::WinnerPopup(FrameLoop& loop, QObject* parent)
    : QObject(parent)
    , m_loop(loop)
    , m_scaling(new ScalingEffect(loop, 1.0, this))
{
}

QString WinnerPopup::prizeText(const QString& message)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const QRegularExpressionMatch m = digits.match(message);
    if (!m.hasMatch())
        return message;
    bool ok = false;
    const qlonglong value = m.captured().toLongLong(&ok);
    // Two limits apply: toLongLong fails beyond 64 bits, and this test stops at 2147483647. "Won
    // 2500" formats 2500, while 2147483648 shows the message unchanged.
    if (!ok || value > std::numeric_limits<qint32>::max())
        return message;
    return Formatter::forGameType(double(value), CacheMemory::GameType);
}

void WinnerPopup::ShowView(const QString& message, const QString& gameDetails, const QString& entryFee,
                           std::function<void()> btnCallback)
{
    m_btnCallback = std::move(btnCallback);
    m_winner = prizeText(message);
    m_details = gameDetails;
    bool ok = false;
    const double fee = entryFee.trimmed().toDouble(&ok);
    // " 50 " is trimmed and formatted as 50; text that is not a number is shown as it came.
    m_entryFee = ok ? Formatter::forGameType(fee, CacheMemory::GameType) : entryFee;
    m_showing = true;
    m_leaving = false;
    emit changed();
    m_task = ScopedTask(m_loop.start(enter()));
}

Task WinnerPopup::enter()
{
    co_await seconds(startDelay);
    if (audio)
        audio->PlayPopUpAlert();
    m_scaling->EntryEffect();
}

void WinnerPopup::closeBtn()
{
    // A second tap during the exit must not start it again.
    if (!m_showing || m_leaving)
        return;
    m_leaving = true;
    m_task = ScopedTask(m_loop.start(leave()));
}

Task WinnerPopup::leave()
{
    m_scaling->ExitEffect();
    co_await seconds(hideDelay);
    // The callback may reset the table and show the lobby: hide first.
    m_showing = false;
    m_leaving = false;
    emit changed();
    // The member is emptied before the call, so the callback runs once and one stored during the
    // call is not wiped.
    if (auto callback = std::exchange(m_btnCallback, {}))
        callback();
}

} // namespace rummy
