/*
 * Names the kind of a single group and, from the kinds of all groups, decides whether a hand can
 * be declared and what it costs. classify() tests for a pure run with the cards as they are, and
 * only then separates jokers from naturals to try an impure run and a set. check() adds up points
 * by kind and picks the count that applies. Nothing is kept between calls.
 */
#include "house/rules/MeldValidator.h"

#include <algorithm>

namespace house {

namespace {

// Ranks of the cards in ascending order with the ace low or high.
QList<int> ranksOf(const CardList& cards, bool aceHigh)
{
    QList<int> ranks;
    // Queen, king and ace give 1, 12, 13 with the ace low and 12, 13, 14 with it high.
    for (const Card& c : cards)
        ranks.append(aceHigh && c.rank == 1 ? 14 : c.rank);
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

// True for an empty list, where first() is never reached.
bool sameSuit(const CardList& cards)
{
    return std::all_of(cards.begin(), cards.end(), [&](const Card& c) { return c.suit == cards.first().suit; });
}

// Takes no wild rank, so a wild card counts at face value here. Two cards of equal rank break the
// step of one. An empty list would pass, which is why classify() checks the size first.
bool isPureSequence(const CardList& group)
{
    if (std::any_of(group.begin(), group.end(), [](const Card& c) { return c.isPrintedJoker(); }))
        return false;
    if (!sameSuit(group))
        return false;
    for (bool aceHigh : {false, true}) {
        const QList<int> ranks = ranksOf(group, aceHigh);
        bool consecutive = true;
        for (qsizetype i = 1; i < ranks.size() && consecutive; ++i)
            consecutive = ranks[i] == ranks[i - 1] + 1;
        if (consecutive)
            return true;
    }
    return false;
}

// Natural cards in one suit, distinct ranks, with `jokers` to fill the gaps (ends too),
// fitting inside A..K or 2..A.
bool fitsSequence(const CardList& naturals, int jokers, int length)
{
    if (naturals.isEmpty())
        return true;
    if (!sameSuit(naturals) || length > 13)
        return false;
    for (bool aceHigh : {false, true}) {
        const QList<int> ranks = ranksOf(naturals, aceHigh);
        if (std::adjacent_find(ranks.begin(), ranks.end()) != ranks.end())
            return false;
        // Five, six and nine span 5 ranks with 3 cards, so 2 gaps need 2 jokers. Jokers beyond the
        // gaps extend the ends, and the length limit of 13 ensures there is room for them.
        const int gaps = (ranks.last() - ranks.first() + 1) - int(ranks.size());
        if (gaps <= jokers)
            return true;
    }
    return false;
}

// length includes the jokers, so they cannot take a set past four cards; the naturals must differ
// in suit.
bool fitsSet(const CardList& naturals, int length)
{
    if (length > 4)
        return false;
    QList<Suit> suits;
    for (const Card& c : naturals) {
        if (c.rank != naturals.first().rank || suits.contains(c.suit))
            return false;
        suits.append(c.suit);
    }
    return true;
}

}  // namespace

// The order of the tests matters. With sevens wild, 6-7-8 of one suit must be seen as pure before
// the seven is set aside as a joker. One natural with two jokers fits both a run and a set, and
// counts as the run.
MeldKind MeldValidator::classify(const CardList& group, int wildRank)
{
    if (group.size() < 3)
        return MeldKind::Invalid;
    if (isPureSequence(group))
        return MeldKind::PureSequence;
    CardList naturals;
    for (const Card& c : group)
        if (!c.isJoker(wildRank))
            naturals.append(c);
    const int jokers = int(group.size() - naturals.size());
    if (naturals.isEmpty())
        return MeldKind::ImpureSequence;  // jokers stand for any run
    // A group that could be either counts as the sequence, which helps the hand more.
    if (jokers > 0 && fitsSequence(naturals, jokers, int(group.size())))
        return MeldKind::ImpureSequence;
    if (fitsSet(naturals, int(group.size())))
        return MeldKind::Set;
    return MeldKind::Invalid;
}

HandCheck MeldValidator::check(const QList<CardList>& groups, int wildRank, int cap)
{
    HandCheck result;
    int total = 0;
    int pureCards = 0;
    int unmelded = 0;
    bool allMelds = true;
    for (const CardList& group : groups) {
        const MeldKind kind = classify(group, wildRank);
        result.kinds.append(kind);
        int points = 0;
        for (const Card& c : group)
            points += c.points(wildRank);
        total += points;
        if (kind == MeldKind::PureSequence) {
            result.hasPureSequence = true;
            pureCards += points;
        }
        if (kind == MeldKind::PureSequence || kind == MeldKind::ImpureSequence)
            ++result.sequences;
        if (kind == MeldKind::Invalid) {
            // classify() calls an empty group Invalid for its size, but it holds no card and must
            // not spoil a valid hand.
            allMelds = allMelds && group.isEmpty();
            unmelded += points;
        }
    }
    // With 70 points in all, 18 in pure runs and 25 in invalid groups, the count is 52 with one
    // sequence and 25 with two. Without a pure run the whole total counts.
    int deadwood = unmelded;
    if (!result.hasPureSequence)
        deadwood = total;
    else if (result.sequences < 2)
        deadwood = total - pureCards;
    result.valid = allMelds && result.hasPureSequence && result.sequences >= 2;
    result.deadwood = result.valid ? 0 : std::min(deadwood, cap);
    return result;
}

int MeldValidator::wildRankFor(const Card& cutJoker)
{
    return cutJoker.isPrintedJoker() ? 1 : cutJoker.rank;
}

}  // namespace house
