/*
 * Puts five panels behind one object: calls made through ResultPanelsInterface are mostly
 * forwarded straight to the panel concerned, and the same panels are handed to QML as properties.
 * The panels are value members, so they live exactly as long as this object and their addresses
 * never change, which is what lets the properties be CONSTANT.
 */
#pragma once
// The table's end-of-deal panels behind the dispatcher's one interface: the
// result panel, the scoreboard, the winner pop-up, and the split and rejoin offers.
#include "table/GameResult.h"
#include "table/GameScoreboard.h"
#include "table/RejoinGame.h"
#include "table/ResultPanelsInterface.h"
#include "table/SplitGame.h"
#include "table/WinnerPopup.h"

#include <QObject>

namespace rummy {

class FrameLoop;
class GameTableEventHandler;

class ResultPanels : public QObject, public ResultPanelsInterface
{
    Q_OBJECT
    Q_PROPERTY(QObject* result READ resultObject CONSTANT)
    Q_PROPERTY(QObject* scoreboard READ scoreboardObject CONSTANT)
    Q_PROPERTY(QObject* winner READ winnerObject CONSTANT)
    Q_PROPERTY(QObject* split READ splitObject CONSTANT)
    Q_PROPERTY(QObject* rejoin READ rejoinObject CONSTANT)

public:
    // Attaches itself to `table` as its result panels.
    ResultPanels(FrameLoop& loop, GameTableEventHandler& table, QObject* parent = nullptr);
    ~ResultPanels() override;

    GameResult& result() { return m_result; }
    GameScoreboard& scoreboard() { return m_scoreboard; }
    WinnerPopup& winner() { return m_winner; }
    SplitGame& split() { return m_split; }
    RejoinGame& rejoin() { return m_rejoin; }

    // ---- ResultPanelsInterface ----
    bool isResultShowing() const override { return m_result.showing(); }
    void HideResult() override;
    // `gameModel` may be null: TableHeader passes nullptr when a valid reply carries no deal.
    // Otherwise it points into that reply, so it is only sure to be valid during the call.
    void ShowResult(const LiveGameModel* gameModel, bool isLastDeal) override;
    void ResetCountdown() override { m_result.ResetCountdown(); }
    void UpdateTimer() override { m_result.UpdateTimer(); }
    void ClearAuthTokens() override { m_result.ClearAuthTokens(); }
    void SetSwitchGroupVisible(bool visible) override { m_result.SetSwitchGroupVisible(visible); }
    void SelectLastDealSwitch() override { m_result.SelectLastDealSwitch(); }
    void SetSplitButtonVisible(bool visible) override { m_result.SetSplitButtonVisible(visible); }
    void ShowScoreboard(const ScoreboardModel& model) override { m_scoreboard.SetScoreboard(model); }
    void ShowWinnerPopup(const QString& message, const QString& gameDetails, const QString& entryFee,
                         std::function<void()> btnCallback) override;
    void SetSplitDetails(const Response<SplitModel>& response) override { m_split.SetSplitDetails(response); }
    void ResetSplitRows() override { m_split.ResetSplitRows(); }
    void SetRejoinDetails(const Response<RejoinModel>& response) override { m_rejoin.SetRejoinDetails(response); }
    // Ends both offers whether or not one is open. The split reset also stops a running countdown,
    // so an offer from the old table cannot keep ticking at the next one.
    void EndTableOffers() override
    {
        m_split.ResetSplitRows();
        m_rejoin.withdraw();
    }

private:
    QObject* resultObject() { return &m_result; }
    QObject* scoreboardObject() { return &m_scoreboard; }
    QObject* winnerObject() { return &m_winner; }
    QObject* splitObject() { return &m_split; }
    QObject* rejoinObject() { return &m_rejoin; }

    // Held by reference, not owned. TableScene declares its dispatcher before its panels, so the
    // panels are destroyed first.
    GameTableEventHandler& m_table;
    GameResult m_result;
    GameScoreboard m_scoreboard;
    WinnerPopup m_winner;
    SplitGame m_split;
    RejoinGame m_rejoin;
};

} // namespace rummy
