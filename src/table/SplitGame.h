#pragma once
// The split panel between the deals of a Pool or Deals game: the offer's text,
// one row per player (score, share, answer), a countdown with its ring and the
// confirm button. A later offer updates the answers of the rows by name; it adds
// no rows and does not restart the countdown. No answer is sent when time runs out.
#include "foundation/Response.h"
#include "platform/Task.h"
#include "table/SplitModel.h"
#include "table/TableBaseView.h"

#include <QVariantList>

namespace rummy {

class FrameLoop;
class SplitGame : public TableBaseView
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(QString messageText READ messageText NOTIFY changed)
    Q_PROPERTY(QString timeCountext READ timeCountext NOTIFY changed)
    // The ring fills by itself in QML: from `fillAmount` at `ringStartedAtMs` (wall
    // clock, ms since the epoch) to full over `ringSeconds` (0: it stands still).
    // These change only when the countdown starts or ends, never per frame.
    Q_PROPERTY(double fillAmount READ fillAmount NOTIFY fillChanged)
    Q_PROPERTY(double ringSeconds READ ringSeconds NOTIFY fillChanged)
    Q_PROPERTY(double ringStartedAtMs READ ringStartedAtMs NOTIFY fillChanged)
    Q_PROPERTY(bool confirmVisible READ confirmVisible NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rowsForView NOTIFY changed)

public:
    struct SplitRow
    {
        QString playerName, playerTotalScore, winningAmountValueAfterSplit, splitChoice;
    };

    explicit SplitGame(FrameLoop& loop, QObject* parent = nullptr);

    bool showing() const { return m_showing; }
    QString messageText() const { return m_message; }
    QString timeCountext() const { return m_timeText; }
    double fillAmount() const { return m_fill; }
    double ringSeconds() const { return m_timerRunning && m_time > 0 ? m_time : 0.0; }
    double ringStartedAtMs() const { return m_ringStartedAtMs; }
    bool confirmVisible() const { return m_confirmVisible; }
    const QList<SplitRow>& rowsData() const { return m_rows; }
    QVariantList rowsForView() const;
    bool timerTaskStatus() const { return m_timerRunning; }

    void SetSplitDetails(const Response<SplitModel>& response);
    void ResetSplitRows();
    Q_INVOKABLE void confirmButton();

signals:
    void changed();
    void fillChanged();

private:
    void SetRowInfo(const QList<Splits>& splits);
    Task countdown();

    FrameLoop& m_loop;
    QList<SplitRow> m_rows;
    QString m_message, m_timeText = QStringLiteral("0");
    double m_fill = 0;
    bool m_showing = false;
    bool m_confirmVisible = true;
    bool m_isCounterStart = true;
    bool m_timerRunning = false;
    int m_time = 0;
    int m_counter = 0;
    double m_ringStartedAtMs = 0;
    ScopedTask m_timerTask;
};

} // namespace rummy
