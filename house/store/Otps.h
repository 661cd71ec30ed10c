#pragma once
// One-time codes per mobile number and purpose ("login", "register", "forgot", ...).
// Only a hash of the code is stored; a code expires and allows a few tries.
#include "house/store/StoreClock.h"

#include <QString>
#include <QStringList>

namespace house {

class Database;

class Otps {
public:
    Otps(Database& db, const StoreClock& clock) : db_(db), clock_(clock) {}

    enum class Check { Ok, Wrong, Expired, NoCode, TooManyTries };

    static constexpr qint64 kLifetime = 300;
    static constexpr int kTries = 3;

    // A new six-digit code replacing any earlier one; the caller delivers it.
    QString issue(const QString& mobile, const QString& purpose);
    // Ok consumes the code; Wrong spends a try (the last try removes it).
    Check verify(const QString& mobile, const QString& purpose, const QString& code);

    // The purposes with a live code for this mobile that start with prefix, newest first.
    QStringList purposesFor(const QString& mobile, const QString& prefix) const;

    static QString hashCode(const QString& mobile, const QString& code);

private:
    Database& db_;
    const StoreClock& clock_;
};

}  // namespace house
