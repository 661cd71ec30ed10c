#pragma once
// The game in progress at a table (also the payload of the last-deal reply).
#include "foundation/GameListModel.h"
#include "foundation/PlayerModel.h"
#include "table/BaseStateModel.h"
#include "table/GamePlayCardModel.h"

namespace rummy {

struct LiveGameModel
{
    RTimer timer;
    std::optional<GameListModel> gameDetail;
    std::optional<GamePlayCardModel> gamePlayCardModel;
    QList<PlayerModel> playerModels;
    QString gameEnum;
    int playerInitialTurnTime = 0;
    int playerExtraTurnTime = 0;
    int playerAutoPlayTime = 0;
    int gameDeclareTime = 0;
    int gameResultTime = 0;
    QString eventType; // the event that produced the current state; replayed on re-entry
    BaseStateModel baseStateModel;
    bool firstTurn = false;

    RUMMY_RECORD(LiveGameModel, timer, gameDetail, gamePlayCardModel, playerModels, gameEnum, playerInitialTurnTime,
                 playerExtraTurnTime, playerAutoPlayTime, gameDeclareTime, gameResultTime, eventType,
                 baseStateModel, firstTurn)
    bool operator==(const LiveGameModel&) const = default;

    // Seconds elapsed in the current game state, as the server counts them.
    int elapsed() const { return baseStateModel.timer.elapsedCounter; }
};

} // namespace rummy
