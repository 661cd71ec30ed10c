/*
 * Answers questions about one table snapshot by walking its lists in order and returning the first
 * match. Players are looked up either in the live game's list, empty while no game has started, or
 * through the chairs, which the snapshot holds with or without a game. Results point into the
 * snapshot's own storage, so nothing is copied.
 */
#include "table/GameTableResponse.h"

namespace rummy {

namespace {
// players() returns a reference, so the empty list needs static lifetime; a temporary would dangle
// in the caller's loop.
const QList<PlayerModel> kNoPlayers;
}

const QList<PlayerModel>& GameTableResponse::players() const
{
    return liveGameModel ? liveGameModel->playerModels : kNoPlayers;
}

const GamePlayCardModel* GameTableResponse::cards() const
{
    return liveGameModel && liveGameModel->gamePlayCardModel ? &*liveGameModel->gamePlayCardModel : nullptr;
}

const PlayerModel* GameTableResponse::GetPlayer(const QString& authToken) const
{
    for (const PlayerModel& p : players())
        if (p.hasAuthToken(authToken))
            return &p;
    return nullptr;
}

const PlayerModel* GameTableResponse::GetPlayerFromChair(const QString& authToken) const
{
    for (const ChairModel& chair : chairListModel.chairModels)
        if (const PlayerModel* p = chair.seated(); p && p->hasAuthToken(authToken))
            return p;
    return nullptr;
}

const PlayerModel* GameTableResponse::GetCutForSeatWinner() const
{
    for (const PlayerModel& p : players())
        if (p.cutForSeatWinner)
            return &p;
    return nullptr;
}

const PlayerModel* GameTableResponse::GetTurnPlayer() const
{
    for (const PlayerModel& p : players())
        if (p.turn)
            return &p;
    return nullptr;
}

const CardModel* GameTableResponse::GetCutForSeatCard(const QString& authToken) const
{
    // Found through the chair, so a missing live game does not hide the card.
    const PlayerModel* p = GetPlayerFromChair(authToken);
    return p && p->cutForSeatCard ? &*p->cutForSeatCard : nullptr;
}

bool GameTableResponse::selfWinner(const QString& ownToken) const
{
    for (const PlayerModel& p : players())
        if (p.prizeWinner && p.hasAuthToken(ownToken))
            return true;
    return false;
}

} // namespace rummy
