#pragma once
// Notices for one player or for everyone (user 0), with per-player read marks.
#include "house/store/StoreClock.h"
#include "house/store/StoreRecords.h"

namespace house {

class Database;

class Notifications {
public:
    Notifications(Database& db, const StoreClock& clock) : db_(db), clock_(clock) {}

    qint64 push(qint64 userId, const QString& title, const QString& message);  // userId 0: everyone
    QList<NotificationRow> forUser(qint64 userId, int limit = 100) const;      // newest first, read marks filled
    bool markRead(qint64 userId, qint64 notificationId);                        // false: not the player's
    int unreadCount(qint64 userId) const;

private:
    Database& db_;
    const StoreClock& clock_;
};

}  // namespace house
