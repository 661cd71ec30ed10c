#pragma once
// The notice over the table while the realtime link is down: "Reconnecting…"
// with the seconds since the loss. It shows within a frame of the loss and
// hides when the table has been rebuilt (its next event) or left. A move sent
// and unanswered for 2 s on a live link shows "Waiting for the server…" until
// the next table event. Its scrim keeps taps off a table that cannot take moves.
#include "platform/FrameLoop.h"
#include "platform/Task.h"

#include <QObject>
#include <functional>

namespace rummy {

class GameTableEventHandler;

class ConnectionNotice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    // `connected` reads the realtime link; `atTable` says a table is on screen.
    ConnectionNotice(FrameLoop& loop, GameTableEventHandler& table, std::function<bool()> connected,
                     std::function<bool()> atTable, QObject* parent = nullptr);
    ~ConnectionNotice() override;

    bool showing() const { return m_showing; }
    QString text() const { return m_text; }

    // How long a move may go unanswered before the notice says so.
    static constexpr double answerWaitSeconds = 2.0;
    static const QString waitingText;
    // A table request went out; the moves the server answers with a table event start the wait.
    void requestSent(const QString& tableEventType);
    // Any table event answers what was waiting.
    void answered();

signals:
    void changed();

private:
    void frame(double dt);
    void set(bool showing, const QString& text);
    Task waitForAnswer();

    FrameLoop& m_loop;
    std::function<bool()> m_connected, m_atTable;
    FrameLoop::DutyId m_duty = 0;
    bool m_showing = false;
    bool m_lost = false;
    double m_lostAt = 0;
    QString m_text;
    bool m_waiting = false;
    ScopedTask m_answerWait;
};

} // namespace rummy
