#pragma once
// The result panel of a deal: one row per player (name, result word, the melded
// hand by groups, the deal's points and the total), the cut joker and the countdown
// to the next deal. The same panel shows the previous deal on demand, with the
// switches to the scoreboard. Rows are found again by the player's token, so late
// melds fill the row they belong to, each hand drawn once per showing.
#include "platform/Task.h"
#include "table/TableBaseView.h"

#include <QStringList>
#include <QVariantList>

namespace rummy {

class FrameLoop;
class RejoinGame;
class SplitGame;
struct PlayerModel;

class GameResult : public TableBaseView
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(bool pointVariant READ pointVariant NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rowsForView NOTIFY changed)
    Q_PROPERTY(QString tableId READ tableId NOTIFY changed)
    Q_PROPERTY(QString cutJokerFace READ cutJokerFace NOTIFY changed)
    Q_PROPERTY(QString nextGameInfo READ nextGameInfo NOTIFY changed)
    Q_PROPERTY(bool nextGameInfoVisible READ nextGameInfoVisible NOTIFY changed)
    Q_PROPERTY(bool switchGroupVisible READ switchGroupVisible NOTIFY changed)
    Q_PROPERTY(bool scoreboardSelected READ scoreboardSelected NOTIFY changed)
    Q_PROPERTY(bool splitBtnVisible READ splitBtnVisible NOTIFY changed)
    Q_PROPERTY(bool watchAgainVisible READ watchAgainVisible NOTIFY changed)

public:
    // One result row; `groups` holds the card faces of each meld group in group order.
    struct Row
    {
        QString name, result, points, total, token;
        QList<QStringList> groups;
        bool meldsMissing = false;
        bool own = false;
        // A Points loser's amount: shown with its minus sign, in red.
        bool loss = false;
    };
    // Group containers of a row; a card of a higher group is skipped.
    static constexpr int groupCount = 8;

    GameResult(FrameLoop& loop, QObject* parent = nullptr);

    void setSplitAndRejoin(SplitGame* split, RejoinGame* rejoin);
    // The table's "Scoreboard" switch asks the header for the scoreboard.
    std::function<void()> scoreboardRequested;
    std::function<void()> lastDealRequested;
    // "Watch again": whether the game just ended can be played back now, and doing it.
    std::function<bool()> canWatchAgain;
    std::function<void()> watchAgain;

    bool showing() const { return m_showing; }
    bool pointVariant() const { return m_pointVariant; }
    const QList<Row>& rows() const { return m_rows; }
    QVariantList rowsForView() const;
    QString tableId() const { return m_tableId; }
    QString cutJokerFace() const { return m_cutJoker; }
    QString nextGameInfo() const { return m_nextGameInfo; }
    bool nextGameInfoVisible() const { return m_nextGameInfoVisible; }
    bool switchGroupVisible() const { return m_switchGroupVisible; }
    bool scoreboardSelected() const { return m_scoreboardSelected; }
    bool splitBtnVisible() const { return m_splitBtnVisible; }
    bool watchAgainVisible() const { return m_watchAgainVisible; }
    bool isDrop() const { return m_isDrop; }
    const QStringList& authTokens() const { return m_authTokens; }

    bool isShowResult = false;
    int timeAfterCloseResultPanel = 0;

    void ShowResult(const LiveGameModel* gameModel, bool isLastDeal);
    void UpdateTimer();
    void ResetCountdown();
    void HideResult();
    void ClearAuthTokens() { m_authTokens.clear(); }
    void SetSwitchGroupVisible(bool visible);
    void SelectLastDealSwitch();
    void SetSplitButtonVisible(bool visible);

    // The panel's buttons and switches.
    Q_INVOKABLE void closeBtn();
    Q_INVOKABLE void leaveBtn();
    Q_INVOKABLE void splitBtn();
    Q_INVOKABLE void watchAgainBtn();
    Q_INVOKABLE void lastDealSwitch();
    Q_INVOKABLE void scoreboardSwitch();

signals:
    void showingChanged();
    void changed();

private:
    void show();
    void hide();
    void fillRow(Row& row, const PlayerModel& player, bool allDropped);
    bool isPoolOrDeals() const;
    double pointValue(const LiveGameModel& game) const;
    Task countdown(int from);
    void setNextGameInfo(const QString& text);

    FrameLoop& m_loop;
    SplitGame* m_split = nullptr;
    RejoinGame* m_rejoin = nullptr;
    QList<Row> m_rows;
    QStringList m_authTokens;
    QString m_tableId, m_cutJoker, m_nextGameInfo;
    bool m_showing = false;
    bool m_pointVariant = true;
    double m_pointValue = 0;
    bool m_cash = false; // Points amounts are money at a cash table, chips elsewhere
    bool m_nextGameInfoVisible = false;
    bool m_switchGroupVisible = false;
    bool m_scoreboardSelected = false;
    bool m_splitBtnVisible = false;
    bool m_watchAgainVisible = false;
    bool m_isDrop = false;
    bool m_isWinOrLoosPlay = false;
    bool m_lastDealView = false;
    ScopedTask m_updateTimerTask;
};

} // namespace rummy
