#pragma once
// When a pool game offers a rejoin or a split, and how a split shares the prize.
#include "house/rules/GameTypes.h"

namespace house {

struct PoolStanding {
    int player = -1;
    int total = 0;
};

class PoolOffers {
public:
    // Highest total of the players still in at which an eliminated player may buy back in.
    static int rejoinCeiling(int poolLimit) { return poolLimit >= 201 ? 174 : 79; }
    // Two or three players left and the leader at half the limit or more.
    static bool splitAllowed(const QList<PoolStanding>& remaining, int poolLimit);
    // Shares in proportion to the points each player has left before the limit; the
    // remainder of the division goes to the lowest total. Shares sum to `prize`.
    static SplitOffer split(const QList<PoolStanding>& remaining, int poolLimit, qint64 prize, int timeSeconds);
};

}  // namespace house
