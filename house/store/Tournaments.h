#pragma once
// Tournaments with their registrations, and the private tables each player hosted.
// Registering takes the entry fee from the wallet in the same transaction.
#include "house/store/StoreClock.h"
#include "house/store/StoreRecords.h"

#include <optional>

namespace house {

class Database;
class Wallets;

class Tournaments {
public:
    Tournaments(Database& db, Wallets& wallets, const StoreClock& clock) : db_(db), wallets_(wallets), clock_(clock) {}

    bool save(const TournamentRow& row);  // insert, or update in place
    std::optional<TournamentRow> byId(const QString& id) const;
    QList<TournamentRow> all() const;
    bool setStatus(const QString& id, const QString& status);

    // The life of a scheduled tournament: "created", then "registering" from an hour
    // before its start, "closed" five minutes before, "running" from the start and
    // "finished" half an hour after; the hours pass `timeScale` times faster.
    static QString dueStatus(qint64 now, qint64 startsAt, double timeScale);
    // Moves every scheduled tournament on to its due state (never back, never out of
    // "cancelled"); the number moved. Reads the table only when a row changed or a
    // moment of the schedule has come, since it runs on every tick of the zone.
    int advanceSchedule(double timeScale);
    // A fresh house's tournaments, when it has none yet.
    void seedIfEmpty();

    // "registered", "already", "closed" (not registering), "full", "insufficient", "unknown"
    // or "database".
    QString registerPlayer(const QString& tournamentId, qint64 userId);
    bool isRegistered(const QString& tournamentId, qint64 userId) const;
    QList<qint64> players(const QString& tournamentId) const;

    qint64 addHostedGame(const HostedGameRow& row);
    QList<HostedGameRow> hostedBy(qint64 userId) const;  // newest first

    // Moves on with every change made here, so a watcher can skip reading an unchanged list.
    quint64 revision() const { return revision_; }

private:
    Database& db_;
    Wallets& wallets_;
    const StoreClock& clock_;
    quint64 revision_ = 0;
    // What the last full look found: nothing is due before nextDueAt_ while the rows
    // (revision) and the time scale stay the same.
    quint64 scheduledRevision_ = ~quint64(0);
    double scheduledScale_ = 0;
    qint64 nextDueAt_ = 0;
};

}  // namespace house
