#include "house/web/PasswordResets.h"

#include "house/store/Sessions.h"

namespace house {

void PasswordResets::grant(const QString& token, qint64 now)
{
    for (auto it = until_.begin(); it != until_.end();)
        it = it.value() < now ? until_.erase(it) : std::next(it);
    until_.insert(Sessions::keyOf(token), now + kWindowSeconds);
}

bool PasswordResets::holds(const QString& token, qint64 now) const
{
    const auto it = until_.constFind(Sessions::keyOf(token));
    return it != until_.cend() && it.value() >= now;
}

void PasswordResets::spend(const QString& token) { until_.remove(Sessions::keyOf(token)); }

}  // namespace house
