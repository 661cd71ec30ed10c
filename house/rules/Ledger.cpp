/*
 * Books each non-zero movement twice, as an entry and in a running sum: rake for negative players,
 * net otherwise.
 */
#include "house/rules/Ledger.h"

namespace house {

Ledger::Ledger(int players)
{
    settlement_.net.fill(0, players);
}

void Ledger::add(int player, qint64 amount, const QString& reason)
{
    if (amount == 0)
        return;
    settlement_.entries.append(LedgerEntry{player, amount, reason});
    if (player < 0)
        settlement_.rake += amount;
    else
        settlement_.net[player] += amount;
}

}  // namespace house
