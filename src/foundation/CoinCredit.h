#pragma once
// Reply data of "UPDATE_COINS" (the wheel's prize): the coins the server credited
// and the seconds until the next free spin (-1 when it does not say). A refusal
// may carry the same fields.
#include "foundation/Record.h"

namespace rummy {

struct CoinCredit
{
    int coins = 0;
    int next_free_spin_seconds = -1;

    RUMMY_RECORD(CoinCredit, coins, next_free_spin_seconds)
    bool operator==(const CoinCredit&) const = default;
};

} // namespace rummy
