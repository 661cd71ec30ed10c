/*
 * Stores notices and works out, for each player, which of them have been read. A notice for
 * everyone is a single row with a NULL user, and reading it adds a mark for that player alone.
 */
#include "house/store/Notifications.h"

#include "house/store/Database.h"

namespace house {

qint64 Notifications::push(qint64 userId, const QString& title, const QString& message)
{
    // The invalid QVariant is bound as SQL NULL, which the queries below take as addressed to
    // everyone.
    auto q = db_.exec(QStringLiteral("INSERT INTO notifications (user_id, title, message, created_at) VALUES (?,?,?,?)"),
                      {userId > 0 ? QVariant(userId) : QVariant(), title, message, clock_()});
    return q ? q->lastInsertId().toLongLong() : 0;
}

QList<NotificationRow> Notifications::forUser(qint64 userId, int limit) const
{
    QList<NotificationRow> rows;
    // The player condition sits in the join, not in WHERE, so notices without a mark still come
    // back, as unread. NULL users are returned as 0.
    auto q = db_.exec(QStringLiteral("SELECT n.id, COALESCE(n.user_id, 0), n.title, n.message, n.created_at, "
                                     "r.user_id IS NOT NULL FROM notifications n LEFT JOIN notification_reads r "
                                     "ON r.notification_id = n.id AND r.user_id = ? "
                                     "WHERE n.user_id IS NULL OR n.user_id = ? ORDER BY n.id DESC LIMIT ?"),
                      {userId, userId, limit});
    while (q && q->next())
        rows << NotificationRow{q->value(0).toLongLong(), q->value(1).toLongLong(), q->value(2).toString(),
                                q->value(3).toString(), q->value(5).toBool(), q->value(4).toLongLong()};
    return rows;
}

bool Notifications::markRead(qint64 userId, qint64 notificationId)
{
    auto q = db_.exec(QStringLiteral("SELECT 1 FROM notifications WHERE id = ? AND (user_id IS NULL OR user_id = ?)"),
                      {notificationId, userId});
    if (!q || !q->next()) return false;
    // Marking a notice twice is ignored and still returns true.
    return bool(db_.exec(QStringLiteral("INSERT OR IGNORE INTO notification_reads (notification_id, user_id) "
                                        "VALUES (?, ?)"),
                         {notificationId, userId}));
}

int Notifications::unreadCount(qint64 userId) const
{
    int unread = 0;
    // Counts within the newest 1000 notices, so the result never exceeds 1000.
    for (const NotificationRow& row : forUser(userId, 1000))
        if (!row.read) ++unread;
    return unread;
}

}  // namespace house
