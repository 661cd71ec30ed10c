/*
 * Reads and writes the accounts in the users table. Lookups go through one(), which selects a
 * shared column list and lets readUser turn the row into a UserRow. Creating an account inserts
 * the user and its wallet in one transaction, so neither exists without the other. Setters go
 * through setField; where a value and its flag belong together, two such calls share a
 * transaction.
 */
#include "house/store/Users.h"

#include "house/store/Database.h"

#include <QRandomGenerator>
#include <QSqlRecord>

namespace house {

namespace {

// readUser takes these columns by position, so a column added or moved here must be added or moved
// there at the same place.
const char* kColumns =
    "id, unique_name, mobile_number, email, password_hash, first_name, last_name, gender, date_of_birth, "
    "address, city, state, pincode, avatar_id, refer_code, referred_by, guest, blocked, mobile_verified, "
    "email_verified, username_chosen, source, created_at";

UserRow readUser(const QSqlQuery& q)
{
    UserRow u;
    int i = 0;
    u.id = q.value(i++).toLongLong();
    u.uniqueName = q.value(i++).toString();
    u.mobileNumber = q.value(i++).toString();
    u.email = q.value(i++).toString();
    u.passwordHash = q.value(i++).toString();
    u.firstName = q.value(i++).toString();
    u.lastName = q.value(i++).toString();
    u.gender = q.value(i++).toString();
    u.dateOfBirth = q.value(i++).toString();
    u.address = q.value(i++).toString();
    u.city = q.value(i++).toString();
    u.state = q.value(i++).toString();
    u.pincode = q.value(i++).toString();
    u.avatarId = q.value(i++).toInt();
    u.referCode = q.value(i++).toString();
    u.referredBy = q.value(i++).toString();
    u.guest = q.value(i++).toBool();
    u.blocked = q.value(i++).toBool();
    u.mobileVerified = q.value(i++).toBool();
    u.emailVerified = q.value(i++).toBool();
    u.usernameChosen = q.value(i++).toBool();
    u.source = q.value(i++).toString();
    u.createdAt = q.value(i++).toLongLong();
    return u;
}

// Stores a missing value as NULL, which a unique column may hold many times in SQLite, while a
// second empty string would count as a duplicate. readUser turns the NULL back into an empty
// string.
QVariant orNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

QString newReferCode()
{
    // 32 characters, without I, O, 0 and 1, which are easily confused. bounded(32) gives 0 to 31,
    // so the closing null character is never picked; eight picks make 2^40 possible codes.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    for (int i = 0; i < 8; ++i) code += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(32)]);
    return code;
}

}  // namespace

std::optional<UserRow> Users::create(const NewUser& user, qint64 startingChips, QString* error)
{
    if (nameTaken(user.uniqueName)) {
        if (error) *error = QStringLiteral("name");
        return std::nullopt;
    }
    if (!user.mobileNumber.isEmpty() && byMobile(user.mobileNumber)) {
        if (error) *error = QStringLiteral("mobile");
        return std::nullopt;
    }
    qint64 id = 0;
    const bool ok = db_.transaction([&] {
        // Redrawn until no user holds it, since byReferCode must lead to one account.
        QString code = newReferCode();
        while (byReferCode(code)) code = newReferCode();
        auto q = db_.exec(QStringLiteral(
            "INSERT INTO users (unique_name, mobile_number, email, password_hash, refer_code, referred_by, guest, "
            "mobile_verified, email_verified, username_chosen, source, created_at, avatar_id) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {user.uniqueName, orNull(user.mobileNumber), user.email, user.passwordHash, code, user.referredBy,
             user.guest, user.mobileVerified, user.emailVerified, user.usernameChosen, user.source, clock_(), user.avatarId});
        if (!q) return false;
        id = q->lastInsertId().toLongLong();
        // A failed wallet insert returns false, which also rolls back the user row; Wallets::apply
        // refuses a user without a wallet.
        return bool(db_.exec(QStringLiteral("INSERT INTO wallets (user_id, chips) VALUES (?, ?)"), {id, startingChips}));
    });
    if (!ok) {
        if (error) *error = QStringLiteral("database");
        return std::nullopt;
    }
    return byId(id);
}

// where becomes part of the SQL text, so it must be a fixed condition with one placeholder;
// anything a user typed goes in value. Fixed texts also let readOne reuse its prepared statements.
std::optional<UserRow> Users::one(const QString& where, const QVariant& value) const
{
    std::optional<UserRow> user;
    // The callback runs only for a found row, so no match and a failed statement both leave user
    // empty.
    db_.readOne(QStringLiteral("SELECT %1 FROM users WHERE %2").arg(QLatin1String(kColumns), where), {value},
                [&](const QSqlQuery& q) { user = readUser(q); });
    return user;
}

std::optional<UserRow> Users::byId(qint64 id) const { return one(QStringLiteral("id = ?"), id); }
std::optional<UserRow> Users::byName(const QString& n) const { return one(QStringLiteral("unique_name = ?"), n); }
std::optional<UserRow> Users::byMobile(const QString& m) const
{
    if (m.isEmpty()) return std::nullopt;
    return one(QStringLiteral("mobile_number = ?"), m);
}
std::optional<UserRow> Users::byEmail(const QString& e) const
{
    if (e.isEmpty()) return std::nullopt;
    // Letter case is ignored, and if several accounts match, the lowest id wins.
    return one(QStringLiteral("email = ? COLLATE NOCASE ORDER BY id LIMIT 1"), e);
}
std::optional<UserRow> Users::byReferCode(const QString& c) const
{
    if (c.isEmpty()) return std::nullopt;
    return one(QStringLiteral("refer_code = ?"), c);
}

// exceptId lets a user keep their own name or change only its letter case: the row found is then
// their own.
bool Users::nameTaken(const QString& uniqueName, qint64 exceptId) const
{
    auto found = byName(uniqueName);
    return found && found->id != exceptId;
}

bool Users::updateProfile(const UserRow& row)
{
    return bool(db_.exec(QStringLiteral(
        "UPDATE users SET first_name = ?, last_name = ?, gender = ?, date_of_birth = ?, address = ?, city = ?, "
        "state = ?, pincode = ? WHERE id = ?"),
        {row.firstName, row.lastName, row.gender, row.dateOfBirth, row.address, row.city, row.state, row.pincode,
         row.id}));
}

// column goes into the SQL text, so pass literals only. SQLite counts matched rows, so writing the
// value already stored still gives true, while an unknown id gives false.
bool Users::setField(qint64 id, const char* column, const QVariant& value)
{
    auto q = db_.exec(QStringLiteral("UPDATE users SET %1 = ? WHERE id = ?").arg(QLatin1String(column)), {value, id});
    return q && q->numRowsAffected() == 1;
}

bool Users::setUniqueName(qint64 id, const QString& name)
{
    if (nameTaken(name, id)) return false;
    return db_.transaction([&] { return setField(id, "unique_name", name) && setField(id, "username_chosen", true); });
}

bool Users::setPasswordHash(qint64 id, const QString& hash) { return setField(id, "password_hash", hash); }

bool Users::setEmail(qint64 id, const QString& email, bool verified)
{
    return db_.transaction([&] { return setField(id, "email", email) && setField(id, "email_verified", verified); });
}

// An empty mobile never matches another account and is stored as NULL, so this can also clear the
// number.
bool Users::setMobile(qint64 id, const QString& mobile, bool verified)
{
    auto other = byMobile(mobile);
    if (other && other->id != id) return false;
    return db_.transaction(
        [&] { return setField(id, "mobile_number", orNull(mobile)) && setField(id, "mobile_verified", verified); });
}

bool Users::setMobileVerified(qint64 id, bool verified) { return setField(id, "mobile_verified", verified); }
bool Users::setAvatar(qint64 id, int avatarId) { return setField(id, "avatar_id", avatarId); }
bool Users::setBlocked(qint64 id, bool blocked) { return setField(id, "blocked", blocked); }
bool Users::setReferredBy(qint64 id, const QString& code) { return setField(id, "referred_by", code); }

int Users::count() const
{
    auto q = db_.exec(QStringLiteral("SELECT COUNT(*) FROM users"));
    return q && q->next() ? q->value(0).toInt() : 0;
}

}  // namespace house
