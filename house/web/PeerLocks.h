#pragma once
// Peer addresses locked out of password sign-ins, readable from the web thread: a locked
// peer's tries are refused there, before they reach the loop that serves the games. The
// sign-in limits (on that loop) decide every lock and publish it here; a lock ends by
// real time, as the limits' own does.
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QMutex>

namespace house {

class PeerLocks {
public:
    PeerLocks() { clock_.start(); }
    void lock(const QHostAddress& peer, qint64 seconds);
    // Seconds the peer still waits; 0: not locked.
    qint64 waitFor(const QHostAddress& peer) const;

private:
    mutable QMutex mutex_;
    QElapsedTimer clock_;
    QHash<QString, qint64> until_;  // peer -> ms on clock_
};

}  // namespace house
