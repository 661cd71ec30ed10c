#include "melds/GroupJudge.h"

#include <bit>

namespace rummy::melds {

namespace {

// Ranks as bits 1..13 with the ace also at bit 14, so runs are windows of bits.
constexpr std::uint32_t kAceLow = 1u << 1;
constexpr std::uint32_t kAceHigh = 1u << 14;
constexpr int kLongestRun = 13;

// The ranks of `cards` as a bit set with the ace low; false when two share a rank.
bool rankBits(std::span<const MeldCard> cards, bool skipJokers, std::uint32_t& bits, int& counted)
{
    bits = 0;
    counted = 0;
    for (const MeldCard& c : cards) {
        if (skipJokers && c.isJoker())
            continue;
        const std::uint32_t bit = 1u << c.rank;
        if (bits & bit)
            return false;
        bits |= bit;
        ++counted;
    }
    return true;
}

std::uint32_t aceHigh(std::uint32_t bits)
{
    return bits & kAceLow ? (bits & ~kAceLow) | kAceHigh : bits;
}

// Width of the narrowest window of ranks that holds every bit.
int span(std::uint32_t bits)
{
    return 32 - std::countl_zero(bits) - std::countr_zero(bits);
}

bool oneSuit(std::span<const MeldCard> cards, bool skipJokers)
{
    const MeldCard* first = nullptr;
    for (const MeldCard& c : cards) {
        if (skipJokers && c.isJoker())
            continue;
        if (c.isPrintedJoker())
            return false;
        if (!first)
            first = &c;
        else if (c.suit != first->suit)
            return false;
    }
    return true;
}

bool validRanks(std::span<const MeldCard> cards)
{
    for (const MeldCard& c : cards)
        if (!c.isPrintedJoker() && (c.rank < 1 || c.rank > 13))
            return false;
    return true;
}

// Every card at its own face, one suit, ranks unbroken.
bool pureRun(std::span<const MeldCard> group)
{
    std::uint32_t bits = 0;
    int counted = 0;
    if (!oneSuit(group, false) || !rankBits(group, false, bits, counted))
        return false;
    const int n = int(group.size());
    return span(bits) == n || span(aceHigh(bits)) == n;
}

// The natural cards fit one window of the group's length; jokers fill the rest.
bool runWithJokers(std::span<const MeldCard> group)
{
    std::uint32_t bits = 0;
    int counted = 0;
    if (!oneSuit(group, true) || !rankBits(group, true, bits, counted))
        return false;
    const int n = int(group.size());
    return span(bits) <= n || span(aceHigh(bits)) <= n;
}

bool setOfRank(std::span<const MeldCard> group)
{
    if (group.size() > 4)
        return false;
    int rank = 0;
    unsigned suits = 0;
    for (const MeldCard& c : group) {
        if (c.isJoker())
            continue;
        if (rank != 0 && c.rank != rank)
            return false;
        rank = c.rank;
        const unsigned bit = 1u << unsigned(c.suit);
        if (suits & bit)
            return false;
        suits |= bit;
    }
    return true;
}

} // namespace

GroupKind GroupJudge::judge(std::span<const MeldCard> group)
{
    if (group.size() < 3 || !validRanks(group))
        return GroupKind::Invalid;
    if (pureRun(group))
        return GroupKind::PureSequence;
    int jokers = 0;
    for (const MeldCard& c : group)
        jokers += c.isJoker() ? 1 : 0;
    if (jokers == int(group.size()))
        return GroupKind::Sequence;
    if (jokers > 0 && group.size() <= kLongestRun && runWithJokers(group))
        return GroupKind::Sequence;
    return setOfRank(group) ? GroupKind::Set : GroupKind::Invalid;
}

const char* GroupJudge::label(GroupKind kind)
{
    switch (kind) {
    case GroupKind::PureSequence: return "Pure sequence";
    case GroupKind::Sequence: return "Sequence";
    case GroupKind::Set: return "Set";
    case GroupKind::Invalid: break;
    }
    return "Invalid";
}

} // namespace rummy::melds
