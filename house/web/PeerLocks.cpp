#include "house/web/PeerLocks.h"

#include <QMutexLocker>

namespace house {

void PeerLocks::lock(const QHostAddress& peer, qint64 seconds)
{
    const QMutexLocker guard(&mutex_);
    const qint64 now = clock_.elapsed();
    if (until_.size() > 10000)
        for (auto it = until_.begin(); it != until_.end();) it = *it <= now ? until_.erase(it) : std::next(it);
    until_.insert(peer.toString(), now + seconds * 1000);
}

qint64 PeerLocks::waitFor(const QHostAddress& peer) const
{
    const QMutexLocker guard(&mutex_);
    const auto it = until_.constFind(peer.toString());
    if (it == until_.cend()) return 0;
    const qint64 left = *it - clock_.elapsed();
    return left > 0 ? (left + 999) / 1000 : 0;
}

}  // namespace house
