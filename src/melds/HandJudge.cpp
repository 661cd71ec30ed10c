/*
 * Classifies each group once, then derives both the penalty count and the show verdict from those
 * kinds. The kinds list runs parallel to the groups, so one index must mean the same group in
 * both. Thirteen cards take the validity found by the counting pass, fourteen are tried with
 * single cards removed, and any other number is no show.
 */
#include "melds/HandJudge.h"

#include <algorithm>

namespace rummy::melds {

namespace {

int cardCount(const HandJudge::Groups& groups)
{
    int n = 0;
    for (const auto& g : groups)
        n += int(g.size());
    return n;
}

int pointsOf(const std::vector<MeldCard>& group)
{
    int sum = 0;
    for (const MeldCard& c : group)
        sum += c.points();
    return sum;
}

// Fourteen cards: some card, taken out, leaves a valid show of thirteen.
bool showAfterOneOut(HandJudge::Groups groups, const std::vector<GroupKind>& kinds)
{
    for (size_t g = 0; g < groups.size(); ++g) {
        // A card out of a meld of three breaks it; out of anything else it may help.
        if (kinds[g] != GroupKind::Invalid && groups[g].size() <= 3)
            continue;
        std::vector<GroupKind> after = kinds;
        for (size_t i = 0; i < groups[g].size(); ++i) {
            const MeldCard out = groups[g][i];
            groups[g].erase(groups[g].begin() + long(i));
            // A lone card taken out leaves an empty group, which points() ignores, so groups of 4,
            // 3, 3, 3 and a stray 1 can still show.
            after[g] = groups[g].empty() ? GroupKind::Invalid : GroupJudge::judge(groups[g]);
            bool valid = false;
            HandJudge::points(groups, after, HandJudge::kFullCount, &valid);
            // Put the card back at its old place, or the next index would skip a card and later
            // trials would run short.
            groups[g].insert(groups[g].begin() + long(i), out);
            if (valid)
                return true;
        }
    }
    return false;
}

} // namespace

int HandJudge::points(const Groups& groups, const std::vector<GroupKind>& kinds, int fullCount, bool* valid)
{
    int all = 0, outsidePure = 0, unmelded = 0, sequences = 0;
    bool pure = false, allMelded = true;
    for (size_t g = 0; g < groups.size(); ++g) {
        const int p = pointsOf(groups[g]);
        all += p;
        if (kinds[g] == GroupKind::PureSequence)
            pure = true;
        else
            outsidePure += p;
        // A pure sequence counts here too, so two means one pure plus one more of either kind.
        if (GroupJudge::isSequence(kinds[g]))
            ++sequences;
        if (kinds[g] == GroupKind::Invalid && !groups[g].empty()) {
            allMelded = false;
            unmelded += p;
        }
    }
    const bool show = allMelded && pure && sequences >= 2;
    if (valid)
        *valid = show;
    if (show)
        return 0;
    // With a pure 5-6-7, a set of three kings and a stray 9, the only sequence is the pure one, so
    // 30 + 9 = 39 counts; with a second sequence only the 9 would.
    const int counted = !pure ? all : (sequences < 2 ? outsidePure : unmelded);
    return std::min(counted, fullCount);
}

HandVerdict HandJudge::judge(const Groups& groups, int fullCount)
{
    HandVerdict v;
    v.kinds.reserve(groups.size());
    for (const auto& g : groups)
        v.kinds.push_back(g.empty() ? GroupKind::Invalid : GroupJudge::judge(g));
    bool valid = false;
    v.points = points(groups, v.kinds, fullCount, &valid);
    const int cards = cardCount(groups);
    if (cards == kShowCards)
        v.validShow = valid;
    else if (cards == kShowCards + 1)
        v.validShow = showAfterOneOut(groups, v.kinds);
    return v;
}

} // namespace rummy::melds
