#pragma once
// What a table needs from the zone around it: delivery to players, users and wallets.
#include "house/rules/GameTypes.h"
#include "house/zone/GameCatalog.h"
#include "house/zone/ZoneUser.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace house {

class TableHost {
public:
    virtual ~TableHost() = default;
    // A reply or push to the player's live session (dropped when it has none).
    virtual void deliver(const QString& authToken, const QString& command, const QByteArray& packet) = 0;
    // The user's current record and balances (fresh from the store for humans).
    virtual std::optional<ZoneUser> user(const QString& authToken) = 0;
    // What the player's running games at other tables hold of the balance (cash or
    // chips): a seat can only count on the rest.
    virtual qint64 heldElsewhere(const QString& authToken, const QString& tableId, bool cash) const = 0;
    // A user by id for a seat kept across a restart, its token the stand-in until the
    // player is back.
    virtual std::optional<ZoneUser> keptUser(qint64 userId, const QString& standIn) = 0;
    // A bot to fill a seat; its token is internal to the house.
    virtual ZoneUser newBot() = 0;
    // Books ledger entries of one game (`gameKey`), for the given players (by engine
    // index), in one transaction. False when the store refused them.
    virtual bool book(const QString& gameKey, const QString& tableId, const GameRules& rules, const QList<ZoneUser>& players,
                      const QList<LedgerEntry>& entries) = 0;
    // Records a finished game for the history of every human player.
    virtual void recordGame(const QString& gameKey, const QString& tableId, const GameRules& rules, const QList<ZoneUser>& players,
                            const Settlement& settlement, const QList<int>& points) = 0;
};

}  // namespace house
