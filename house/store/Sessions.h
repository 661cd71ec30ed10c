#pragma once
// Auth tokens: 32 random bytes as hex, each with an expiry. The token is also the
// realtime log-in user name, so the zone resolves it here. Only a SHA-256 of each token
// is stored, so a copy of the database signs nobody in.
#include "house/store/StoreClock.h"
#include "house/store/StoreRecords.h"

#include <optional>

namespace house {

class Database;

class Sessions {
public:
    Sessions(Database& db, const StoreClock& clock) : db_(db), clock_(clock) {}

    static constexpr qint64 kDefaultLifetime = 30LL * 24 * 3600;

    // A fresh token for the user; empty on failure.
    QString issue(qint64 userId, qint64 lifetimeSeconds = kDefaultLifetime);
    // The live (unexpired) session of a token.
    std::optional<SessionRow> find(const QString& token) const;
    // The user of a live token: the check every account call and the zone log-in make.
    std::optional<UserRow> userForToken(const QString& token) const;
    bool revoke(const QString& token);
    int revokeAllOf(qint64 userId);
    // Every session of the user but the one of keepToken (a password change keeps its own).
    int revokeOthersOf(qint64 userId, const QString& keepToken);
    int purgeExpired();

    static QString newToken();
    static QString keyOf(const QString& token);  // what the table keeps

private:
    Database& db_;
    const StoreClock& clock_;
};

}  // namespace house
