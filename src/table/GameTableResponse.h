#pragma once
// The whole state of one table, carried by every table event. The client keeps
// only the latest one and redraws from it.
#include "table/ChairListModel.h"
#include "table/LiveGameModel.h"

namespace rummy {

struct GameTableResponse
{
    QString id;
    ChairListModel chairListModel;
    GameListModel gameModel;
    std::optional<LiveGameModel> liveGameModel; // absent while no game has started
    QString tableEnum;
    RTimer timer;
    int gameWaitingTime = 0;
    int round = 0;
    QString rejoinedUserAuthToken;

    RUMMY_RECORD(GameTableResponse, id, chairListModel, gameModel, liveGameModel, tableEnum, timer, gameWaitingTime,
                 round, rejoinedUserAuthToken)
    bool operator==(const GameTableResponse&) const = default;

    // Lookups; none changes the snapshot. A pointer is null for "none" and stays
    // valid as long as this snapshot is kept. Tokens compare exactly; an empty
    // token never matches.
    const PlayerModel* GetPlayer(const QString& authToken) const;
    const PlayerModel* GetPlayerFromChair(const QString& authToken) const;
    const PlayerModel* GetCutForSeatWinner() const;
    const PlayerModel* GetTurnPlayer() const;
    const CardModel* GetCutForSeatCard(const QString& authToken) const;
    bool selfWinner(const QString& ownToken) const;

    // The players of the live game, empty without one.
    const QList<PlayerModel>& players() const;
    const GamePlayCardModel* cards() const;
};

} // namespace rummy
