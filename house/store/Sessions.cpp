/*
 * Issues, checks and ends log-in sessions. A random token goes to the caller while the table gets
 * only its hash, so each lookup or deletion by token first passes through keyOf. Expiry is judged
 * against the shared clock at the time of the query, and expired rows stay until purgeExpired
 * runs.
 */
#include "house/store/Sessions.h"

#include "house/store/Database.h"
#include "house/store/Users.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace house {

QString Sessions::newToken()
{
    QByteArray bytes(32, Qt::Uninitialized);
    // The generator fills whole 32-bit words, so the byte count must be a multiple of four: 32
    // bytes are 8 words, and give 64 hex characters.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bytes.data()),
                                         reinterpret_cast<quint32*>(bytes.data() + bytes.size()));
    return QString::fromLatin1(bytes.toHex());
}

QString Sessions::keyOf(const QString& token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString Sessions::issue(qint64 userId, qint64 lifetimeSeconds)
{
    const QString token = newToken();
    const qint64 now = clock_();
    auto q = db_.exec(QStringLiteral("INSERT INTO sessions (token, user_id, created_at, expires_at) VALUES (?,?,?,?)"),
                      {keyOf(token), userId, now, now + lifetimeSeconds});
    return q ? token : QString();
}

std::optional<SessionRow> Sessions::find(const QString& token) const
{
    if (token.isEmpty()) return std::nullopt;
    std::optional<SessionRow> row;
    db_.readOne(QStringLiteral("SELECT token, user_id, created_at, expires_at FROM sessions "
                               "WHERE token = ? AND expires_at > ?"),
                {keyOf(token), clock_()}, [&](const QSqlQuery& q) {
                    // The row carries the caller's token, since the column holds only the hash.
                    row = SessionRow{token, q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong()};
                });
    return row;
}

std::optional<UserRow> Sessions::userForToken(const QString& token) const
{
    auto session = find(token);
    if (!session) return std::nullopt;
    return Users(db_, clock_).byId(session->userId);
}

bool Sessions::revoke(const QString& token)
{
    auto q = db_.exec(QStringLiteral("DELETE FROM sessions WHERE token = ?"), {keyOf(token)});
    return q && q->numRowsAffected() > 0;
}

int Sessions::revokeAllOf(qint64 userId)
{
    auto q = db_.exec(QStringLiteral("DELETE FROM sessions WHERE user_id = ?"), {userId});
    return q ? q->numRowsAffected() : 0;
}

int Sessions::revokeOthersOf(qint64 userId, const QString& keepToken)
{
    auto q = db_.exec(QStringLiteral("DELETE FROM sessions WHERE user_id = ? AND token <> ?"), {userId, keyOf(keepToken)});
    return q ? q->numRowsAffected() : 0;
}

int Sessions::purgeExpired()
{
    // The exact opposite of the test in find: a session issued at 1000 for 60 seconds is found at
    // 1059, and can be purged from 1060.
    auto q = db_.exec(QStringLiteral("DELETE FROM sessions WHERE expires_at <= ?"), {clock_()});
    return q ? q->numRowsAffected() : 0;
}

}  // namespace house
