#pragma once
// One card as the game server sends and receives it. The card rules live
// with the hand; this is the wire record only.
#include "foundation/Record.h"

namespace rummy {

struct CardModel
{
    int id = 0;
    QString suit;  // "HEART", "CLUB", "DIAMOND", "SPADE", or "JOKER" for a printed joker
    int rank = 0;
    int groupId = 0;
    bool cutJoker = false;
    bool openDeck = false;
    QString suitReArrange;

    RUMMY_RECORD(CardModel, id, suit, rank, groupId, cutJoker, openDeck, suitReArrange)
    bool operator==(const CardModel&) const = default;
};

} // namespace rummy
