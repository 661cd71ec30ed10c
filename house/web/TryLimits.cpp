/*
 * Counts attempts per key and turns them into growing lock times. Callers ask waitFor before an
 * attempt and call count after a failure or a send; both read the injected clock, in seconds.
 */
#include "house/web/TryLimits.h"

#include <algorithm>

namespace house {

qint64 TryLimits::waitFor(const QString& key) const
{
    const auto it = entries_.constFind(key);
    if (it == entries_.cend()) return 0;
    return std::max<qint64>(0, it->lockedUntil - clock_());
}

qint64 TryLimits::count(const QString& key, const Rule& rule)
{
    const qint64 now = clock_();
    // Must come before the reference below is taken, as erasing entries could leave it dangling.
    if (entries_.size() > 10000) sweep(now);
    Entry& e = entries_[key];
    if (now - e.lastAt > rule.windowSeconds && e.lockedUntil <= now) e.count = 0;
    e.count += 1;
    e.lastAt = now;
    e.window = rule.windowSeconds;
    // With the default rule the fifth count locks for 15 seconds, the sixth for 30, and the
    // eleventh would reach 960 but is held at 900.
    if (e.count >= rule.free) {
        const int doublings = std::min(e.count - rule.free, 30);
        const qint64 lock = std::min(rule.maxLockSeconds, rule.firstLockSeconds << doublings);
        e.lockedUntil = now + lock;
    }
    return std::max<qint64>(0, e.lockedUntil - now);
}

void TryLimits::sweep(qint64 now)
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->lockedUntil <= now && now - it->lastAt > it->window) it = entries_.erase(it);
        else ++it;
    }
}

QString TryLimits::refusal(qint64 waitSeconds)
{
    if (waitSeconds < 60)
        return QStringLiteral("Too many attempts. Please try again in %1 seconds.").arg(std::max<qint64>(1, waitSeconds));
    // Rounds up: 61 seconds reads as 2 minutes.
    const qint64 minutes = (waitSeconds + 59) / 60;
    return minutes == 1 ? QStringLiteral("Too many attempts. Please try again in 1 minute.")
                        : QStringLiteral("Too many attempts. Please try again in %1 minutes.").arg(minutes);
}

}  // namespace house
