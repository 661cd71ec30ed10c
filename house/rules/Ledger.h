#pragma once
// The money of one game: every movement as an entry, the house's rake as an entry of
// player -1, so that all entries of a game sum to zero.
#include "house/rules/GameTypes.h"

namespace house {

class Ledger {
public:
    explicit Ledger(int players);
    // Adds one movement; zero amounts are left out.
    void add(int player, qint64 amount, const QString& reason);
    void finish() { settlement_.done = true; }
    const Settlement& settlement() const { return settlement_; }
    // Carried across a restart.
    void restore(const Settlement& s) { settlement_ = s; }

private:
    Settlement settlement_;
};

}  // namespace house
