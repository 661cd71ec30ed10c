/*
 * Issues short-lived numeric codes and checks them against a stored hash, with one row per mobile
 * number and purpose. A row goes away when its code is accepted, found expired or out of tries,
 * after which a check reports that there is no code.
 */
#include "house/store/Otps.h"

#include "house/store/Database.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace house {

// The mobile number is part of the hash, so issue and verify must be given it in the same
// spelling.
QString Otps::hashCode(const QString& mobile, const QString& code)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((mobile + QLatin1Char(':') + code).toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString Otps::issue(const QString& mobile, const QString& purpose)
{
    // The draw is 0 to 999999, padded to six digits: 42 becomes 000042.
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    auto q = db_.exec(QStringLiteral("INSERT OR REPLACE INTO otps (mobile_number, purpose, code_hash, expires_at, "
                                     "tries_left) VALUES (?,?,?,?,?)"),
                      {mobile, purpose, hashCode(mobile, code), clock_() + kLifetime, kTries});
    return q ? code : QString();
}

QStringList Otps::purposesFor(const QString& mobile, const QString& prefix) const
{
    QStringList out;
    // Comparing with substr matches the prefix literally, where LIKE would treat % and _ as
    // wildcards.
    auto q = db_.exec(QStringLiteral("SELECT purpose FROM otps WHERE mobile_number = ? AND substr(purpose, 1, ?) = ? "
                                     "AND expires_at > ? ORDER BY expires_at DESC"),
                      {mobile, prefix.size(), prefix, clock_()});
    while (q && q->next()) out << q->value(0).toString();
    return out;
}

Otps::Check Otps::verify(const QString& mobile, const QString& purpose, const QString& code)
{
    auto q = db_.exec(QStringLiteral("SELECT code_hash, expires_at, tries_left FROM otps "
                                     "WHERE mobile_number = ? AND purpose = ?"),
                      {mobile, purpose});
    if (!q || !q->next()) return Check::NoCode;
    const QString hash = q->value(0).toString();
    const qint64 expires = q->value(1).toLongLong();
    const int tries = q->value(2).toInt();
    const QVariantList key{mobile, purpose};
    const QString remove = QStringLiteral("DELETE FROM otps WHERE mobile_number = ? AND purpose = ?");
    // Expiry is checked before the code, so a correct but late code reports Expired.
    if (expires <= clock_()) {
        db_.exec(remove, key);
        return Check::Expired;
    }
    if (tries <= 0) {
        db_.exec(remove, key);
        return Check::TooManyTries;
    }
    if (hash == hashCode(mobile, code)) {
        db_.exec(remove, key);
        return Check::Ok;
    }
    // With three tries, two wrong codes leave 2 and then 1; the third lands here and removes the
    // row.
    if (tries <= 1) {
        db_.exec(remove, key);
        return Check::TooManyTries;
    }
    db_.exec(QStringLiteral("UPDATE otps SET tries_left = tries_left - 1 WHERE mobile_number = ? AND purpose = ?"), key);
    return Check::Wrong;
}

}  // namespace house
