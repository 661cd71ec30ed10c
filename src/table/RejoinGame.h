#pragma once
// The rejoin offer to an eliminated Pool player: the text, a countdown with its
// ring, accept and reject. An offer with no time left closes the panel; when the
// time runs out it closes without an answer. It names the table it was made at,
// and goes with that table (withdraw) when the player leaves or is moved.
#include "foundation/Response.h"
#include "platform/Task.h"
#include "table/RejoinModel.h"
#include "table/TableBaseView.h"

namespace rummy {

class FrameLoop;

class RejoinGame : public TableBaseView
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(QString messageText READ messageText NOTIFY changed)
    Q_PROPERTY(QString timeCountext READ timeCountext NOTIFY changed)
    Q_PROPERTY(QString tableText READ tableText NOTIFY changed)
    // The ring fills by itself in QML: from empty at `ringStartedAtMs` (wall clock, ms
    // since the epoch) to full over `ringSeconds` (0: it stands still). These change
    // only when an offer comes or goes, never per frame.
    Q_PROPERTY(double fillAmount READ fillAmount NOTIFY fillChanged)
    Q_PROPERTY(double ringSeconds READ ringSeconds NOTIFY fillChanged)
    Q_PROPERTY(double ringStartedAtMs READ ringStartedAtMs NOTIFY fillChanged)

public:
    explicit RejoinGame(FrameLoop& loop, QObject* parent = nullptr);

    bool showing() const { return m_showing; }
    QString messageText() const { return m_message; }
    QString timeCountext() const { return m_timeText; }
    QString tableText() const { return m_tableText; }
    double fillAmount() const { return m_fill; }
    double ringSeconds() const { return m_isCounterStart ? 0.0 : double(m_time); }
    double ringStartedAtMs() const { return m_ringStartedAtMs; }

    void SetRejoinDetails(const Response<RejoinModel>& response);
    void hide();
    // The table went: the panel and its countdown end without an answer.
    void withdraw();
    Q_INVOKABLE void acceptBtn();
    Q_INVOKABLE void rejectBtn();

signals:
    void changed();
    void fillChanged();

private:
    void answer(bool accept);
    Task countdown();

    FrameLoop& m_loop;
    QString m_message, m_timeText, m_tableText;
    double m_fill = 0;
    bool m_showing = false;
    bool m_isCounterStart = true;
    int m_time = 0;
    int m_counter = 0;
    double m_ringStartedAtMs = 0;
    ScopedTask m_rejoinTimerTask;
};

} // namespace rummy
