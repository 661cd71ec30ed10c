/*
 * Ties the table classes to one database and one clock, and handles settings and support messages
 * itself. open must succeed before the tables are used.
 */
#include "house/store/Store.h"

namespace house {

// The parts are given db_ and clock_, which are declared before them and so are built first and
// destroyed last.
Store::Store(StoreClock clock)
    : clock_(std::move(clock)),
      users_(db_, clock_),
      sessions_(db_, clock_),
      otps_(db_, clock_),
      wallets_(db_, clock_),
      kyc_(db_, clock_),
      notifications_(db_, clock_),
      history_(db_, clock_),
      tournaments_(db_, wallets_, clock_)
{
}

bool Store::open(const QString& path, QString* error) { return db_.open(path, error); }

QString Store::setting(const QString& key, const QString& fallback) const
{
    // A missing row and a failed query both give the fallback; a stored empty value does not.
    auto q = const_cast<Database&>(db_).exec(QStringLiteral("SELECT value FROM settings WHERE key = ?"), {key});
    return q && q->next() ? q->value(0).toString() : fallback;
}

bool Store::setSetting(const QString& key, const QString& value)
{
    return bool(db_.exec(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"), {key, value}));
}

bool Store::addSupportMessage(qint64 userId, const QString& kind, const QString& body)
{
    return bool(db_.exec(QStringLiteral("INSERT INTO support_messages (user_id, kind, body, created_at) VALUES (?,?,?,?)"),
                         {userId > 0 ? QVariant(userId) : QVariant(), kind, body, clock_()}));
}

}  // namespace house
