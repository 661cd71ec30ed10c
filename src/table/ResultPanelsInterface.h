#pragma once
// The round result panel, the scoreboard, the winner pop-up and the split and
// rejoin panels, as the dispatcher and the header drive them.
#include "foundation/Response.h"
#include "table/LiveGameModel.h"
#include "table/RejoinModel.h"
#include "table/ScoreboardModel.h"
#include "table/SplitModel.h"

#include <functional>

namespace rummy {

class ResultPanelsInterface
{
public:
    virtual ~ResultPanelsInterface() = default;

    // GameResult
    virtual bool isResultShowing() const = 0;
    virtual void HideResult() = 0;
    virtual void ShowResult(const LiveGameModel* gameModel, bool isLastDeal) = 0;
    virtual void ResetCountdown() = 0;
    virtual void UpdateTimer() = 0;
    virtual void ClearAuthTokens() = 0;
    // The last-deal and scoreboard switches.
    virtual void SetSwitchGroupVisible(bool visible) = 0;
    virtual void SelectLastDealSwitch() = 0;
    virtual void SetSplitButtonVisible(bool visible) = 0;

    // GameScoreboard
    virtual void ShowScoreboard(const ScoreboardModel& model) = 0;

    // WinnerPopup
    virtual void ShowWinnerPopup(const QString& message, const QString& gameDetails, const QString& entryFee,
                                 std::function<void()> btnCallback) = 0;

    // SplitGame and RejoinGame
    virtual void SetSplitDetails(const Response<SplitModel>& response) = 0;
    virtual void ResetSplitRows() = 0;
    virtual void SetRejoinDetails(const Response<RejoinModel>& response) = 0;
    // The player left the table or was moved: its split and rejoin offers end.
    virtual void EndTableOffers() = 0;
};

} // namespace rummy
