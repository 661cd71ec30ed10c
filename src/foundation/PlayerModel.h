#pragma once
// One player at a table, as carried in every table snapshot.
#include "foundation/CardModel.h"
#include "foundation/UserModel.h"

#include <optional>

namespace rummy {

struct PlayerModel
{
    std::optional<UserModel> userModel; // a player without one is never seated nor the own player
    QString playerEnum;
    QString turnEnum;
    bool turn = false;
    bool disconnected = false;
    bool dealer = false;
    bool gameFinish = false;
    bool leave = false;
    bool cutForSeatWinner = false;
    std::optional<CardModel> cutForSeatCard;
    int turnCounter = 0;
    bool autoPlay = false;
    double totalPoints = 0;
    double points = 0;
    bool rejoin = false;
    bool gameWinner = false;
    bool prizeWinner = false;
    QList<CardModel> discardedCardList;
    QList<CardModel> inHandCardList;
    double displayChips = 0;
    bool meldCardReceived = false;

    RUMMY_RECORD(PlayerModel, userModel, playerEnum, turnEnum, turn, disconnected, dealer, gameFinish, leave,
                 cutForSeatWinner, cutForSeatCard, turnCounter, autoPlay, totalPoints, points, rejoin, gameWinner,
                 prizeWinner, discardedCardList, inHandCardList, displayChips, meldCardReceived)
    bool operator==(const PlayerModel&) const = default;

    // True when this player carries a user record with exactly this (non-empty) token.
    bool hasAuthToken(const QString& token) const
    {
        return !token.isEmpty() && userModel && userModel->auth_token == token;
    }
};

} // namespace rummy
