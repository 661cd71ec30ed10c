#pragma once
// The zone's use of the house database: users by auth token, wallet movements of games
// (one transaction row per change), game history, chip refills and wheel credits. Bot
// and house (rake) shares of a game go to the zone's own ledger table, so every game's
// money balances in the database.
#include "house/rules/GameTypes.h"
#include "house/zone/GameCatalog.h"
#include "house/zone/ZoneUser.h"

#include "house/store/StoreRecords.h"

#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>

namespace house {

class Store;

// A running table's state as kept in the database.
struct KeptTable {
    QString tableId;
    QString gameKey;
    QByteArray state;  // JSON
};

class ZoneStore {
public:
    explicit ZoneStore(Store* store);
    bool ready() const { return store_ != nullptr; }

    std::optional<ZoneUser> userForToken(const QString& authToken) const;
    // A user by id, for a seat kept across a restart before its player is back; the
    // record's auth token is the given stand-in.
    std::optional<ZoneUser> userById(qint64 userId, const QString& standIn) const;
    // Runs work in one transaction with everything it books (nested calls join it).
    void inTransaction(const std::function<void()>& work);
    quint64 tournamentsRevision() const;
    // Scheduled tournaments move on with the (scaled) clock.
    void advanceTournaments(double timeScale);
    // Revokes the web sign-in of a token.
    void endSignIn(const QString& authToken);
    static WireUser record(const UserRow& row, const WalletRow& wallet, const QString& token);

    // Books entries of a game (players by engine index). Each applied change is kept
    // with the game until it finishes, so a game cut short by a restart can be undone.
    bool book(const QString& gameKey, const QString& tableId, const GameRules& rules,
              const QList<ZoneUser>& players, const QList<LedgerEntry>& entries);
    // Marks the game finished and adds it to the history of every human player.
    void recordGame(const QString& gameKey, const QString& tableId, const GameRules& rules,
                    const QList<ZoneUser>& players, const Settlement& settlement, const QList<int>& points);
    // Undoes every change booked by games that never finished (the house stopped mid-game),
    // but those of games resumed. Returns the number of games refunded.
    int refundUnfinishedGames(const QSet<QString>& resumedGames = {});
    // Running tables: their state replaced after each move, read back at start.
    bool keepTable(const QString& tableId, const QString& gameKey, const QByteArray& state);
    void forgetTable(const QString& tableId);
    QList<KeptTable> keptTables() const;
    // The game at this table was cut short by a restart and its entries given back.
    bool wasRefunded(const QString& tableId) const;

    // Practice chips back to the refill level when below it. The message says what happened.
    bool refillChips(qint64 userId, qint64 level, QString* message);
    // Coins of a wheel prize, at most once per period (seconds). The message says what happened.
    bool creditWheelCoins(qint64 userId, int coins, qint64 periodSeconds, QString* message);
    // Seconds until the user's next free spin is due (0: due now).
    qint64 secondsUntilFreeSpin(qint64 userId, qint64 periodSeconds) const;
    // The tournaments the house runs, with their registered counts, as the lobby lists them.
    QList<WireTournament> tournaments() const;
    // The same list as it goes to the player of `authToken`: each marked when they are registered.
    QList<WireTournament> tournamentsFor(const QList<WireTournament>& list, const QString& authToken) const;
    // A house setting kept in the database (the web side writes them), or the fallback.
    QString setting(const QString& key, const QString& fallback) const;
    // The names of the players registered for any open tournament.
    QStringList registeredPlayers() const;
    // Remembers a private table for its host's hosted-games list.
    void recordHostedTable(qint64 hostUserId, const QString& tableId, const GameRules& rules);
    // Sum of the zone ledger (bots and house) for a table; with the players' rows a game sums to 0.
    qint64 ledgerTotal(const QString& tableId, bool cash) const;

private:
    bool ensureSchema();
    bool addColumnIfMissing(const QString& table, const QString& column);
    void releaseInPlay(const QString& gameKey, const QString& tableId);
    bool addLedgerRow(const QString& tableId, const QString& party, bool cash, qint64 amount, const QString& reason);
    bool applyToUser(const QString& gameKey, const QString& tableId, const GameRules& rules, const ZoneUser& user,
                     qint64 amount, const QString& reason);
    bool keepEntry(const QString& gameKey, qint64 userId, const QString& party, bool cash, const WalletChange& change,
                   qint64 ledgerAmount);

    Store* store_;
    bool schemaReady_ = false;
};

}  // namespace house
