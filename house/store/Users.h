#pragma once
// Accounts: unique user name (case-insensitive), unique mobile number, profile fields.
// Creating a user also creates its wallet.
#include "house/store/StoreClock.h"
#include "house/store/StoreRecords.h"

#include <optional>

namespace house {

class Database;

class Users {
public:
    Users(Database& db, const StoreClock& clock) : db_(db), clock_(clock) {}

    // nullopt when the name or mobile is taken (error says which) or the insert fails.
    std::optional<UserRow> create(const NewUser& user, qint64 startingChips, QString* error = nullptr);
    std::optional<UserRow> byId(qint64 id) const;
    std::optional<UserRow> byName(const QString& uniqueName) const;
    std::optional<UserRow> byMobile(const QString& mobile) const;
    std::optional<UserRow> byEmail(const QString& email) const;
    std::optional<UserRow> byReferCode(const QString& code) const;
    bool nameTaken(const QString& uniqueName, qint64 exceptId = 0) const;

    // Writes the editable profile fields of row (names, gender, birth date, address).
    bool updateProfile(const UserRow& row);
    bool setUniqueName(qint64 id, const QString& name);  // false when taken
    bool setPasswordHash(qint64 id, const QString& hash);
    bool setEmail(qint64 id, const QString& email, bool verified);
    bool setMobile(qint64 id, const QString& mobile, bool verified);
    bool setMobileVerified(qint64 id, bool verified);
    bool setAvatar(qint64 id, int avatarId);
    bool setBlocked(qint64 id, bool blocked);
    bool setReferredBy(qint64 id, const QString& code);
    int count() const;

private:
    std::optional<UserRow> one(const QString& where, const QVariant& value) const;
    bool setField(qint64 id, const char* column, const QVariant& value);
    Database& db_;
    const StoreClock& clock_;
};

}  // namespace house
