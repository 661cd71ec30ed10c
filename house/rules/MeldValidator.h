#pragma once
// Meld checks of 13-card rummy. `wildRank` is the rank every card of which is a wild
// joker this deal (the cut joker's rank; 1 when a printed joker was cut, so aces are
// wild); printed jokers are always wild.
//  - pure sequence: 3 or more consecutive cards of one suit, no joker standing in for
//    another card (a wild card used as its own face value keeps it pure);
//  - impure sequence: 3 or more cards of one suit in order with jokers filling gaps or ends;
//  - set: 3 or 4 cards of one rank in different suits (jokers may fill); two cards of the
//    same suit and rank (from two decks) make it invalid.
// Aces play low (A-2-3) or high (Q-K-A), never round the corner (K-A-2).
#include "house/rules/Card.h"

namespace house {

enum class MeldKind { Invalid, PureSequence, ImpureSequence, Set };

struct HandCheck {
    bool valid = false;        // a declarable hand: every card in a meld, rules met
    bool hasPureSequence = false;
    int sequences = 0;         // pure + impure
    int deadwood = 0;          // points counted against the hand (capped by `cap`)
    QList<MeldKind> kinds;     // per group, in group order
};

class MeldValidator {
public:
    static MeldKind classify(const CardList& group, int wildRank);
    // A full hand in groups. Valid when every group is a meld, at least two sequences and
    // at least one pure. Deadwood follows the published count: with no pure sequence every
    // card counts; with a pure sequence but no second sequence everything but the pure
    // sequences counts; otherwise only the cards of groups that are no meld. Capped at `cap`.
    static HandCheck check(const QList<CardList>& groups, int wildRank, int cap = 80);
    // Rank of a wild card cut from the deck: the card's rank, 1 (aces) for a printed joker.
    static int wildRankFor(const Card& cutJoker);
};

}  // namespace house
