#pragma once
// What one group of the hand is. A pure sequence is three or more cards of one suit
// in unbroken order with no joker standing in for another card (a wild card at its
// own place keeps it pure). A sequence may let jokers fill gaps or ends. A set is
// three or four cards of one rank in different suits, jokers filling. Aces run low
// (A-2-3) or high (Q-K-A), never round the corner (K-A-2). A group that fits both a
// sequence and a set counts as the sequence, the stronger meld; a group of jokers
// alone is a sequence.
#include "melds/MeldCard.h"

#include <span>

namespace rummy::melds {

enum class GroupKind : std::uint8_t { Invalid, PureSequence, Sequence, Set };

class GroupJudge
{
public:
    static GroupKind judge(std::span<const MeldCard> group);
    // "Pure sequence", "Sequence", "Set" or "Invalid".
    static const char* label(GroupKind kind);
    static bool isSequence(GroupKind kind) { return kind == GroupKind::PureSequence || kind == GroupKind::Sequence; }
};

} // namespace rummy::melds
