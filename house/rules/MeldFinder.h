#pragma once
// Arranges a hand into the groups that leave the least deadwood, preferring a
// declarable hand. Used by the bots, by auto play and to group a disconnected
// player's hand at the result. A bounded search: fast enough for every turn of a
// full-speed simulation.
#include "house/rules/MeldValidator.h"

namespace house {

struct Arrangement {
    QList<CardList> melds;   // the groups that are melds, pure sequences first
    CardList deadwood;       // the rest, highest points first
    HandCheck check;         // the whole arrangement checked (deadwood as one last group)
    QList<CardList> groups() const;  // melds then the deadwood as one group (when any)
};

class MeldFinder {
public:
    static Arrangement best(const CardList& hand, int wildRank, int cap = 80);
    // Forgets the few answers kept for repeated hands (this thread's), so that work
    // measured unit by unit does not hold memory from the unit before.
    static void forgetKept();
};

}  // namespace house
