/*
 * Searches for the split of a hand into melds with the lowest penalty, and keeps recent answers
 * per thread. Search lists candidate melds as bit masks over hand positions, then walks the
 * natural cards in order, putting each into a meld or the deadwood while jokers are drawn from one
 * shared budget. The best choice is turned back into card lists, left-over jokers are placed, and
 * MeldValidator judges the final groups. A Search serves one run, as its counters are not reset.
 */
#include "house/rules/MeldFinder.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>
#include <vector>

namespace house {

namespace {

// Bounds the dfs() calls of one search. The first descent needs at most one call per natural plus
// one, so an answer exists long before this limit.
constexpr int kNodeLimit = 40000;

// A possible meld, not yet tied to particular jokers: dfs() picks those when it plays the meld.
struct Candidate {
    quint32 cards = 0;   // hand indices of the cards named in the meld
    int jokers = 0;      // generic jokers it still needs
    MeldKind kind = MeldKind::Invalid;
    int wildAtFace = 0;  // wild cards it plays at their own value (pure runs)
    int points = 0;      // of the named cards
};

// Lower penalty first; on a tie a declarable hand wins, as the penalty alone does not show that
// the rules are met.
struct Score {
    int penalty = 1 << 20;
    bool valid = false;
    bool operator<(const Score& o) const
    {
        if (penalty != o.penalty)
            return penalty < o.penalty;
        return valid && !o.valid;
    }
};

class Search {
public:
    Search(const CardList& hand, int wildRank, int cap) : hand_(hand), wild_(wildRank), cap_(cap)
    {
        for (int i = 0; i < hand.size(); ++i) {
            const Card& c = hand[i];
            if (c.isJoker(wild_)) {
                jokerPool_.append(i);
                jokerMask_ |= 1u << i;
                if (c.isPrintedJoker())
                    printedMask_ |= 1u << i;
            } else
                naturals_.append(i);
            points_[i] = c.points(wild_);
            total_ += points_[i];
        }
        candidates_.reserve(128);
        buildCandidates();
        freeJokers_ = int(jokerPool_.size());
        for (Candidate& c : candidates_) {
            // Needs the finished jokerMask_. A wild card played at face value uses up a joker just
            // as a generic one does, so dfs() charges both.
            c.wildAtFace = qPopulationCount(c.cards & jokerMask_);
            c.points = pointsOf(c.cards);
        }
        // Candidates grouped by their lowest natural, in one flat list (a search runs on
        // every bot turn, so it allocates little).
        std::vector<int> lowest(candidates_.size(), -1);
        // Counts sit one place up so that their running sum gives the start positions. With three
        // naturals and lowest positions 0, 2, 0, the counts are 0, 2, 0, 1, the starts 0, 2, 2, 3,
        // and byLowest_ holds candidates 0, 2, 1.
        std::vector<int> count(naturals_.size() + 1, 0);
        for (int c = 0; c < candidates_.size(); ++c)
            for (int n = 0; n < naturals_.size(); ++n)
                if (candidates_[c].cards & (1u << naturals_[n])) {
                    lowest[c] = n;
                    ++count[n + 1];
                    break;
                }
        byLowestStart_.assign(naturals_.size() + 1, 0);
        for (int n = 0; n < naturals_.size(); ++n)
            byLowestStart_[n + 1] = byLowestStart_[n] + count[n + 1];
        byLowest_.resize(byLowestStart_.back());
        std::vector<int> fill(byLowestStart_.begin(), byLowestStart_.end() - 1);
        for (int c = 0; c < candidates_.size(); ++c)
            if (lowest[c] >= 0)
                byLowest_[fill[lowest[c]]++] = c;
        // Bigger natural melds first: a good answer early prunes the most.
        for (int n = 0; n < naturals_.size(); ++n)
            std::stable_sort(byLowest_.begin() + byLowestStart_[n], byLowest_.begin() + byLowestStart_[n + 1],
                             [&](int a, int b) {
                                 const Candidate& x = candidates_[a];
                                 const Candidate& y = candidates_[b];
                                 // Size counts named cards only; at equal size the meld needing
                                 // fewer jokers goes first, leaving more for later cards.
                                 const int nx = qPopulationCount(x.cards), ny = qPopulationCount(y.cards);
                                 return nx != ny ? nx > ny : x.jokers < y.jokers;
                             });
    }

    Arrangement run()
    {
        std::vector<int> chosen;
        chosen.reserve(16);
        jokerMasks_.reserve(16);
        dfs(0, 0, chosen);
        return arrangement();
    }

private:
    // Cards of each suit (non-printed) by rank 1..14 (14 = ace high), every copy.
    using Copies = QVarLengthArray<int, 4>;
    using ByRank = std::array<Copies, 15>;

    // Lists runs of three to five only, as a longer run can be cut into such pieces: seven cards
    // into three and four. No run this short holds both rank 1 and rank 14, so an ace entered
    // under both is not used twice.
    void buildCandidates()
    {
        std::array<ByRank, 4> pureCards;   // naturals and wild cards at face value
        std::array<ByRank, 4> plainCards;  // naturals only
        for (int i = 0; i < hand_.size(); ++i) {
            const Card& c = hand_[i];
            if (c.isPrintedJoker())
                continue;
            const int s = int(c.suit);
            pureCards[s][c.rank].append(i);
            if (c.rank == 1)
                pureCards[s][14].append(i);
            if (!c.isJoker(wild_)) {
                plainCards[s][c.rank].append(i);
                if (c.rank == 1)
                    plainCards[s][14].append(i);
            }
        }
        for (int s = 0; s < 4; ++s)
            for (int len = 3; len <= 5; ++len)
                for (int lo = 1; lo + len - 1 <= 14; ++lo) {
                    addRuns(pureCards[s], lo, len, 0, 0, MeldKind::PureSequence);
                    addRuns(plainCards[s], lo, len, 0, 0, MeldKind::ImpureSequence);
                }
        addSets();
    }

    // Every choice of copies for ranks lo..lo+len-1; missing ranks become jokers (impure only).
    void addRuns(const ByRank& cards, int lo, int len, quint32 mask, int jokers, MeldKind kind, int at = 0)
    {
        // An impure run without a joker is dropped because the pure pass already lists it, and one
        // without a natural because dfs() finds melds by their lowest natural.
        if (at == len) {
            const bool pure = kind == MeldKind::PureSequence;
            if ((pure && jokers == 0) || (!pure && jokers > 0 && mask != 0 && jokers <= jokerPool_.size()))
                candidates_.append({mask, jokers, kind});
            return;
        }
        const Copies& copies = cards[lo + at];
        if (copies.isEmpty()) {
            if (kind == MeldKind::PureSequence)
                return;
            // With the five and seven of a suit, lo = 5 and len = 3, the missing six raises jokers
            // to 1 and the mask holds two cards.
            addRuns(cards, lo, len, mask, jokers + 1, kind, at + 1);
            return;
        }
        for (int i : copies)
            addRuns(cards, lo, len, mask | (1u << i), jokers, kind, at + 1);
    }

    void addSets()
    {
        for (int rank = 1; rank <= 13; ++rank) {
            std::array<Copies, 4> bySuit;
            for (int i : naturals_)
                if (hand_[i].rank == rank)
                    bySuit[int(hand_[i].suit)].append(i);
            // Every subset of suits, one copy each.
            for (int suits = 1; suits < 16; ++suits)
                addSetCopies(bySuit, suits, 0, 0, 0);
        }
    }

    void addSetCopies(const std::array<Copies, 4>& bySuit, int suits, int s, quint32 mask, int count)
    {
        if (s == 4) {
            // Two sevens of different suits give a set of three with one joker and a set of four
            // with two, if the hand has that many.
            for (int size = std::max(3, count); size <= 4; ++size)
                if (size - count <= jokerPool_.size() && count > 0)
                    candidates_.append({mask, size - count, MeldKind::Set});
            return;
        }
        if (!(suits & (1 << s))) {
            addSetCopies(bySuit, suits, s + 1, mask, count);
            return;
        }
        for (int i : bySuit[s])
            addSetCopies(bySuit, suits, s + 1, mask | (1u << i), count + 1);
    }

    // Jokers already taken: wild cards named by pure sequences and generic ones.
    static quint32 lowestBits(quint32 mask, int& count)
    {
        quint32 taken = 0;
        while (mask && count > 0) {
            // Isolates the lowest set bit: 12 (1100) gives 4 (0100). count is a reference, so the
            // caller sees how many are still wanted.
            const quint32 bit = mask & (~mask + 1);
            taken |= bit;
            mask &= ~bit;
            --count;
        }
        return taken;
    }

    quint32 takeJokers(quint32 used, int count) const
    {
        // Printed jokers first, so wild cards stay free to play at face value.
        quint32 taken = lowestBits(printedMask_ & ~used, count);
        // The first call has lowered count, so this one takes just the rest: with one printed
        // joker free and two wanted, one wild card is added.
        return taken | lowestBits(jokerMask_ & ~printedMask_ & ~used, count);
    }

    // Settles the naturals from position next on. used holds the cards in melds, the jokers taken
    // and the naturals given up. Changes to the shared counters are undone before returning, so
    // sibling branches start from the same state.
    void dfs(int next, quint32 used, std::vector<int>& chosen)
    {
        // Past the limit the whole recursion unwinds and the best choice so far stands. A valid
        // choice with penalty 0 cannot be beaten.
        if (++nodes_ > kNodeLimit || (found_ && best_.valid && best_.penalty == 0))
            return;
        // Every count is at least the deadwood so far: no branch with more can do better.
        if (found_ && deadPoints_ > 0 && std::min(cap_, deadPoints_) >= best_.penalty)
            return;
        while (next < naturals_.size() && (used & (1u << naturals_[next])))
            ++next;
        if (next == naturals_.size()) {
            evaluate(used, chosen);
            return;
        }
        const int card = naturals_[next];
        // Only melds whose lowest natural is this card: each combination is visited once.
        for (int k = byLowestStart_[next]; k < byLowestStart_[next + 1]; ++k) {
            const int c = byLowest_[k];
            const Candidate& cand = candidates_[c];
            if (cand.cards & used)
                continue;
            // freeJokers_ equals the number of jokers not in used, so after this test takeJokers()
            // finds as many as it is asked for.
            const int spent = cand.jokers + cand.wildAtFace;
            if (spent > freeJokers_)
                continue;
            const quint32 jokers = takeJokers(used | cand.cards, cand.jokers);
            chosen.push_back(c);
            jokerMasks_.push_back(jokers);
            freeJokers_ -= spent;
            count(cand, +1);
            dfs(next + 1, used | cand.cards | jokers, chosen);
            count(cand, -1);
            freeJokers_ += spent;
            chosen.pop_back();
            jokerMasks_.pop_back();
        }
        // The other choice for this card is no meld. It is tried last, so that hands already
        // completed through melds can prune it.
        deadwood_ |= 1u << card;
        deadPoints_ += points_[card];
        dfs(next + 1, used | (1u << card), chosen);
        deadPoints_ -= points_[card];
        deadwood_ &= ~(1u << card);
    }

    void count(const Candidate& cand, int sign)
    {
        if (cand.kind == MeldKind::PureSequence) {
            pure_ += sign;
            purePoints_ += sign * cand.points;
        } else if (cand.kind == MeldKind::ImpureSequence) {
            impure_ += sign;
        } else {
            sets_ += sign;
        }
    }

    // Applies the counting of MeldValidator::check() once the naturals are settled. A hand of 60
    // points with one pure run of 24 and no other sequence costs 36; without a pure run it costs
    // 60, both subject to the cap.
    void evaluate(quint32 used, const std::vector<int>& chosen)
    {
        const int pure = pure_, impure = impure_, sets = sets_, purePoints = purePoints_;
        const int deadPoints = deadPoints_;
        const int leftoverJokers = freeJokers_;
        Score score;
        if (pure == 0)
            score.penalty = std::min(cap_, total_);
        else if (pure + impure < 2)
            score.penalty = std::min(cap_, total_ - purePoints);
        else
            score.penalty = std::min(cap_, deadPoints);
        const bool jokersPlaceable = leftoverJokers == 0 || impure > 0 || pure >= 2 || leftoverJokers >= 3 || sets > 0;
        score.valid = pure >= 1 && pure + impure >= 2 && deadwood_ == 0 && jokersPlaceable;
        // The tallies and masks are undone as dfs() backs out, so a better choice is copied whole.
        // On a full tie the earlier one stays.
        if (!found_ || score < best_) {
            found_ = true;
            best_ = score;
            bestChosen_ = chosen;
            bestJokers_ = jokerMasks_;
            bestDeadwood_ = deadwood_;
            bestUsed_ = used;
        }
    }

    int pointsOf(quint32 mask) const
    {
        int points = 0;
        for (int i = 0; i < hand_.size(); ++i)
            if (mask & (1u << i))
                points += hand_[i].points(wild_);
        return points;
    }

    CardList cardsOf(quint32 mask) const
    {
        CardList cards;
        for (int i = 0; i < hand_.size(); ++i)
            if (mask & (1u << i))
                cards.append(hand_[i]);
        return cards;
    }

    Arrangement arrangement() const
    {
        Arrangement out;
        QList<MeldKind> kinds;
        kinds.reserve(bestChosen_.size());
        for (int k = 0; k < int(bestChosen_.size()); ++k) {
            const Candidate& cand = candidates_[bestChosen_[k]];
            out.melds.append(cardsOf(cand.cards | bestJokers_[k]));
            kinds.append(cand.kind);
        }
        CardList leftover = cardsOf(bestDeadwood_);
        CardList spare;
        // Jokers that no meld used are not in the deadwood mask either; without this step they
        // would vanish from the result.
        for (int i : jokerPool_)
            if (!(bestUsed_ & (1u << i)))
                spare.append(hand_[i]);
        placeSpareJokers(out.melds, kinds, spare);
        leftover += spare;
        std::stable_sort(leftover.begin(), leftover.end(),
                         [&](const Card& a, const Card& b) { return a.points(wild_) > b.points(wild_); });
        // Pure sequences first.
        QList<int> order(out.melds.size());
        // Sorted after the jokers are placed, since that can turn a pure run impure. Indices are
        // sorted because kinds is still in the old order.
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return kinds[a] == MeldKind::PureSequence && kinds[b] != MeldKind::PureSequence;
        });
        QList<CardList> sorted;
        for (int i : order)
            sorted.append(out.melds[i]);
        out.melds = sorted;
        out.deadwood = leftover;
        // The verdict comes from the final groups, not from Score; groups() needs melds and
        // deadwood already set.
        out.check = MeldValidator::check(out.groups(), wild_, cap_);
        return out;
    }

    // Fills an impure run first, then a pure run if another stays pure, then sets, and last makes
    // a group of jokers alone. What fits nowhere stays in spare, which the caller adds to the
    // deadwood.
    void placeSpareJokers(QList<CardList>& melds, QList<MeldKind>& kinds, CardList& spare) const
    {
        if (spare.isEmpty())
            return;
        auto putAll = [&](int index) {
            melds[index] += spare;
            spare.clear();
        };
        for (int i = 0; i < melds.size() && !spare.isEmpty(); ++i)
            if (kinds[i] == MeldKind::ImpureSequence && melds[i].size() + spare.size() <= 13)
                putAll(i);
        // pures need not be lowered after a conversion, because putAll() empties spare and so ends
        // the loop.
        int pures = int(std::count(kinds.begin(), kinds.end(), MeldKind::PureSequence));
        for (int i = 0; i < melds.size() && !spare.isEmpty() && pures >= 2; ++i)
            if (kinds[i] == MeldKind::PureSequence && melds[i].size() + spare.size() <= 13) {
                kinds[i] = MeldKind::ImpureSequence;
                putAll(i);
            }
        // A set stops at four cards: with two spare jokers, a set of three takes one.
        for (int i = 0; i < melds.size() && !spare.isEmpty(); ++i)
            while (kinds[i] == MeldKind::Set && melds[i].size() < 4 && !spare.isEmpty())
                melds[i].append(spare.takeLast());
        // classify() counts three or more jokers alone as an impure sequence. The exchange empties
        // spare, so the caller does not add them to the deadwood too.
        if (spare.size() >= 3) {
            melds.append(std::exchange(spare, {}));
            kinds.append(MeldKind::ImpureSequence);
        }
    }

    // Held by reference, so the hand must outlive the Search.
    const CardList& hand_;
    int wild_;
    int cap_;
    int total_ = 0;
    QList<int> naturals_;
    QList<int> jokerPool_;
    quint32 jokerMask_ = 0;
    quint32 printedMask_ = 0;
    QList<Candidate> candidates_;
    std::vector<int> byLowest_;       // candidates by their lowest natural position...
    std::vector<int> byLowestStart_;  // ...those of position n from byLowestStart_[n]
    std::vector<quint32> jokerMasks_;
    int pure_ = 0, impure_ = 0, sets_ = 0, purePoints_ = 0;
    std::array<int, 32> points_{};
    quint32 deadwood_ = 0;
    // Above 0 some natural is left over and the hand cannot be valid, so dfs() may cut a branch
    // that merely equals the best penalty.
    int deadPoints_ = 0;
    int freeJokers_ = 0;
    int nodes_ = 0;
    bool found_ = false;
    Score best_;
    std::vector<int> bestChosen_;
    std::vector<quint32> bestJokers_;
    quint32 bestDeadwood_ = 0;
    quint32 bestUsed_ = 0;
};

}  // namespace

QList<CardList> Arrangement::groups() const
{
    QList<CardList> all = melds;
    if (!deadwood.isEmpty())
        all.append(deadwood);
    return all;
}

namespace {

// Bots ask about the same hands again and again (a turn's hand is the last turn's
// hand after its discard), so the last few answers are kept, per thread.
struct CacheEntry {
    QList<quint32> key;
    Arrangement value;
};

// Sorted, so the same cards in another order find the same entry; the answer then keeps the card
// order of the hand first searched.
QList<quint32> cacheKey(const CardList& hand, int wildRank, int cap)
{
    QList<quint32> key;
    key.reserve(hand.size() + 1);
    // Rank takes bits 0 to 3, suit bits 4 to 6 and id the bits above: id 5, suit 2, rank 9 gives
    // 640 + 32 + 9 = 681.
    for (const Card& c : hand)
        key.append(quint32(c.id) << 7 | quint32(c.suit) << 4 | quint32(c.rank));
    std::sort(key.begin(), key.end());
    key.append(quint32(wildRank) << 16 | quint32(cap));
    return key;
}

}  // namespace

namespace {
constexpr int kCacheSize = 16;
thread_local QList<CacheEntry> cache;
// The slot to overwrite once the cache is full. It goes round, so the oldest answer is replaced
// first, even if it was just used.
thread_local int nextSlot = 0;
}  // namespace

Arrangement MeldFinder::best(const CardList& hand, int wildRank, int cap)
{
    // The search keeps hands in 32-bit masks; a larger hand comes back unsearched, all of it as
    // deadwood.
    if (hand.size() > 31)
        return Arrangement{{}, hand, MeldValidator::check({hand}, wildRank, cap)};
    const QList<quint32> key = cacheKey(hand, wildRank, cap);
    for (const CacheEntry& e : cache)
        if (e.key == key)
            return e.value;
    Arrangement found = Search(hand, wildRank, cap).run();
    if (cache.size() < kCacheSize) {
        cache.append({key, found});
    } else {
        cache[nextSlot] = {key, found};
        nextSlot = (nextSlot + 1) % kCacheSize;
    }
    return found;
}

void MeldFinder::forgetKept()
{
    cache = {};
    nextSlot = 0;
}

}  // namespace house
