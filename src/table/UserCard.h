#pragma once
// One player's card action: the last pick, discard or declaration.
#include "foundation/CardModel.h"

#include <optional>

namespace rummy {

struct UserCard
{
    QString auth_token;
    std::optional<CardModel> cardModel;
    bool closeDeck = false; // in `picked`: the card came from the closed deck
    bool declare = false;   // in `discarded`: the discard was a show

    RUMMY_RECORD(UserCard, auth_token, cardModel, closeDeck, declare)
    bool operator==(const UserCard&) const = default;
};

} // namespace rummy
