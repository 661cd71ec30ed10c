#pragma once
// The decks of a running deal and the last card actions.
#include "table/UserCard.h"

namespace rummy {

struct GamePlayCardModel
{
    std::optional<CardModel> cutJoker;
    QList<CardModel> openDeckCardList; // last element is the top card
    std::optional<CardModel> closeDeck; // what the next closed-deck pick hands out
    std::optional<UserCard> declared;
    std::optional<UserCard> picked;
    std::optional<UserCard> discarded;

    RUMMY_RECORD(GamePlayCardModel, cutJoker, openDeckCardList, closeDeck, declared, picked, discarded)
    bool operator==(const GamePlayCardModel&) const = default;
};

} // namespace rummy
