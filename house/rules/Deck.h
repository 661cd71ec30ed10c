#pragma once
// Building the cards of a deal: one deck and one printed joker for two seats, two decks
// and two printed jokers for more. Ids run from 1 in build order.
#include "house/rules/Card.h"

namespace house {

class Deck {
public:
    static int decksFor(int seats) { return seats <= 2 ? 1 : 2; }
    // `decks` full decks of 52 plus `decks` printed jokers.
    static CardList build(int decks);
    // One deck without jokers, for the toss.
    static CardList tossDeck();
};

}  // namespace house
