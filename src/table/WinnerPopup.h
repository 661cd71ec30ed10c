#pragma once
// The winner pop-up of a Pool or Deals game: the prize read from the server's
// message, the game's details and its entry fee. Its close runs the callback
// (the table's reset) once the exit has played.
#include "effects/ScalingEffect.h"
#include "foundation/ScreenTimes.h"
#include "platform/Task.h"

#include <QObject>
#include <functional>

namespace rummy {

class FrameLoop;
class TableAudioInterface;

class WinnerPopup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(QString winnerMessageText READ winnerMessageText NOTIFY changed)
    Q_PROPERTY(QString gameDetailsText READ gameDetailsText NOTIFY changed)
    Q_PROPERTY(QString gameEntryFeeText READ gameEntryFeeText NOTIFY changed)
    Q_PROPERTY(QObject* scalingEffect READ scalingEffect CONSTANT)

public:
    static constexpr double startDelay = ScreenTimes::entryDelay;
    static constexpr double hideDelay = ScreenTimes::hideAfterExit;

    explicit WinnerPopup(FrameLoop& loop, QObject* parent = nullptr);

    // Set with the table; without it the pop-up is silent.
    TableAudioInterface* audio = nullptr;

    bool showing() const { return m_showing; }
    QString winnerMessageText() const { return m_winner; }
    QString gameDetailsText() const { return m_details; }
    QString gameEntryFeeText() const { return m_entryFee; }
    QObject* scalingEffect() const { return m_scaling; }

    void ShowView(const QString& message, const QString& gameDetails, const QString& entryFee,
                  std::function<void()> btnCallback);
    Q_INVOKABLE void closeBtn();

    // The first run of digits as a whole number; the message itself when it has
    // none or more than a 32-bit number holds.
    static QString prizeText(const QString& message);

signals:
    void changed();

private:
    Task enter();
    Task leave();

    FrameLoop& m_loop;
    ScalingEffect* m_scaling;
    std::function<void()> m_btnCallback;
    QString m_winner, m_details, m_entryFee;
    bool m_showing = false;
    bool m_leaving = false;
    ScopedTask m_task;
};

} // namespace rummy
