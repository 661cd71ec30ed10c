#pragma once
// Failures (wrong passwords, wrong codes) and sends (one-time codes) counted per key,
// such as "password:account:42" or "otp-send:peer:127.0.0.1". A key that passes its free
// allowance within the window is locked: each further count doubles the wait, up to the
// longest lock. Kept in memory: a restart forgets the counts, never a lock worth keeping.
//
//   if (qint64 wait = limits.waitFor(key)) return refuse(wait);
//   ... on a wrong password: limits.count(key, rule);
#include <QHash>
#include <QString>
#include <functional>

namespace house {

class TryLimits {
public:
    struct Rule {
        int free = 5;                 // counts allowed before any lock
        qint64 windowSeconds = 900;   // a quiet window forgets the counts
        qint64 firstLockSeconds = 15;
        qint64 maxLockSeconds = 900;
    };
    using Clock = std::function<qint64()>;  // seconds

    explicit TryLimits(Clock clock) : clock_(std::move(clock)) {}

    // Seconds before key may go on; 0: it may now.
    qint64 waitFor(const QString& key) const;
    // Counts one failure or send against key; the wait it now carries.
    qint64 count(const QString& key, const Rule& rule);
    void clear(const QString& key) { entries_.remove(key); }

    // "Too many attempts. Please try again in 3 minutes."
    static QString refusal(qint64 waitSeconds);

private:
    struct Entry {
        int count = 0;
        qint64 lastAt = 0;
        qint64 lockedUntil = 0;
        qint64 window = 0;
    };
    void sweep(qint64 now);

    Clock clock_;
    QHash<QString, Entry> entries_;
};

}  // namespace house
