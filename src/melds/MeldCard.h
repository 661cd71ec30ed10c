#pragma once
// One card as the meld rules see it: suit, rank (1 ace .. 13 king) and whether it
// is wild this deal. Printed jokers are wild whatever their rank; a card of the cut
// joker's rank is wild too, and may still stand as its own face in a sequence.
#include <cstdint>

namespace rummy::melds {

enum class MeldSuit : std::uint8_t { Spade, Heart, Diamond, Club, Joker };

struct MeldCard
{
    MeldSuit suit = MeldSuit::Spade;
    int rank = 0;
    bool wild = false; // of the cut joker's rank (the table marks it)

    bool isPrintedJoker() const { return suit == MeldSuit::Joker; }
    bool isJoker() const { return wild || isPrintedJoker(); }
    // Its count when left out of every meld: jokers 0, ace and picture cards and 10 are 10.
    int points() const
    {
        if (isJoker())
            return 0;
        return rank == 1 || rank >= 10 ? 10 : rank;
    }
};

} // namespace rummy::melds
