/*
 * Decides when the remaining players may split the prize and shares it by the points each still
 * has before the limit.
 */
#include "house/rules/PoolOffers.h"

#include <algorithm>

namespace house {

bool PoolOffers::splitAllowed(const QList<PoolStanding>& remaining, int poolLimit)
{
    if (remaining.size() < 2 || remaining.size() > 3)
        return false;
    int high = 0;
    for (const PoolStanding& s : remaining)
        high = std::max(high, s.total);
    // Doubling avoids rounding half the limit: at 101, a high total of 51 allows a split and 50
    // does not.
    return high * 2 >= poolLimit;
}

SplitOffer PoolOffers::split(const QList<PoolStanding>& remaining, int poolLimit, qint64 prize, int timeSeconds)
{
    SplitOffer offer;
    offer.timeSeconds = timeSeconds;
    qint64 weights = 0;
    for (const PoolStanding& s : remaining)
        weights += std::max(1, poolLimit - s.total);
    qint64 given = 0;
    int lowest = 0;
    for (int i = 0; i < remaining.size(); ++i) {
        SplitShare share;
        share.player = remaining[i].player;
        share.score = remaining[i].total;
        // Prize 1000, limit 101, totals 61 and 81: weights 40 and 20 give 666 and 333, and the
        // missing 1 goes to the lowest total.
        share.amount = prize * std::max(1, poolLimit - share.score) / weights;
        given += share.amount;
        if (share.score < remaining[lowest].total)
            lowest = i;
        offer.shares.append(share);
    }
    if (!offer.shares.isEmpty())
        offer.shares[lowest].amount += prize - given;
    return offer;
}

}  // namespace house
