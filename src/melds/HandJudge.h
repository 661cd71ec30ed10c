#pragma once
// The whole hand as it is grouped now: each group's kind, the points it would count
// if the deal ended now, and whether it is a valid show. Points are the cards in no
// meld; with no pure sequence every card counts, and with a pure sequence but no
// second sequence every card outside the pure sequences counts. The count stops at
// the full count (80). A valid show has every card in a meld, a pure sequence and a
// second sequence; with 14 cards (before the show's discard) it is valid when one
// card can go to the finish slot and leave a valid show.
#include "melds/GroupJudge.h"

#include <vector>

namespace rummy::melds {

struct HandVerdict
{
    std::vector<GroupKind> kinds; // per group, in row order (empty groups too)
    int points = 0;
    bool validShow = false;
};

class HandJudge
{
public:
    static constexpr int kFullCount = 80;
    static constexpr int kShowCards = 13;

    using Groups = std::vector<std::vector<MeldCard>>;
    static HandVerdict judge(const Groups& groups, int fullCount = kFullCount);
    // Kinds known: the count and the validity of the 13 cards.
    static int points(const Groups& groups, const std::vector<GroupKind>& kinds, int fullCount, bool* valid = nullptr);
};

} // namespace rummy::melds
