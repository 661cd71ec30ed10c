#pragma once
// Finished games per player, written by the zone when a game ends.
#include "house/store/StoreClock.h"
#include "house/store/StoreRecords.h"

namespace house {

class Database;

class GameHistory {
public:
    GameHistory(Database& db, const StoreClock& clock) : db_(db), clock_(clock) {}

    // Adds one row (playedAt 0: now); returns its id, 0 on failure.
    qint64 record(const GameHistoryRow& row);
    QList<GameHistoryRow> forUser(qint64 userId, int limit = 100) const;  // newest first

private:
    Database& db_;
    const StoreClock& clock_;
};

}  // namespace house
