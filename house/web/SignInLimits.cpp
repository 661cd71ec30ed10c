#include "house/web/SignInLimits.h"

namespace house {

namespace {

// The prefixes keep the counters apart: user 42 counts under "password:account:42", and one number
// has separate "otp-send" and "otp-wrong" counts.
QString accountKey(qint64 userId) { return QStringLiteral("password:account:%1").arg(userId); }
QString peerKey(const char* what, const QHostAddress& peer)
{
    return QStringLiteral("%1:peer:%2").arg(QLatin1String(what), peer.toString());
}
QString numberKey(const char* what, const QString& mobile)
{
    return QStringLiteral("%1:number:%2").arg(QLatin1String(what), mobile);
}

}  // namespace

// Wrong passwords: a short lock that doubles with each further try.
TryLimits::Rule SignInLimits::growing(int free) const
{
    // Locks start at 15 seconds and are capped at the window length.
    return {.free = free, .windowSeconds = settings_.limitWindowSeconds, .firstLockSeconds = 15,
            .maxLockSeconds = settings_.limitWindowSeconds};
}

// Codes sent and wrong codes: a fixed number per window.
TryLimits::Rule SignInLimits::perWindow(int free) const
{
    // First and longest lock are equal, so the lock has no room to grow.
    return {.free = free, .windowSeconds = settings_.limitWindowSeconds,
            .firstLockSeconds = settings_.limitWindowSeconds, .maxLockSeconds = settings_.limitWindowSeconds};
}

qint64 SignInLimits::passwordWait(qint64 userId, const QHostAddress& peer) const
{
    // Both limits must have run out, hence the longer wait.
    return std::max(tries_.waitFor(accountKey(userId)), tries_.waitFor(peerKey("password", peer)));
}

void SignInLimits::passwordFailed(qint64 userId, const QHostAddress& peer)
{
    if (userId > 0) tries_.count(accountKey(userId), growing(settings_.passwordFreeTries));
    if (const qint64 wait = tries_.count(peerKey("password", peer), growing(settings_.peerFreeTries)))
        peerLocks_.lock(peer, wait);
}

// The peer's count stays, so signing in to one account does not wipe out failures on others from
// the same address.
void SignInLimits::passwordPassed(qint64 userId) { tries_.clear(accountKey(userId)); }

qint64 SignInLimits::otpSendWait(const QString& mobile, const QHostAddress& peer) const
{
    return std::max(tries_.waitFor(numberKey("otp-send", mobile)), tries_.waitFor(peerKey("otp-send", peer)));
}

void SignInLimits::otpSent(const QString& mobile, const QHostAddress& peer)
{
    tries_.count(numberKey("otp-send", mobile), perWindow(settings_.otpSendsPerNumber));
    tries_.count(peerKey("otp-send", peer), perWindow(settings_.otpSendsPerPeer));
}

qint64 SignInLimits::signUpWait(const QHostAddress& peer) const { return tries_.waitFor(peerKey("sign-up", peer)); }

void SignInLimits::signedUp(const QHostAddress& peer) { tries_.count(peerKey("sign-up", peer), perWindow(settings_.signUpsPerPeer)); }

qint64 SignInLimits::guestWait(const QHostAddress& peer) const { return tries_.waitFor(peerKey("guest", peer)); }

void SignInLimits::guestMade(const QHostAddress& peer) { tries_.count(peerKey("guest", peer), perWindow(settings_.guestsPerPeer)); }

qint64 SignInLimits::otpCheckWait(const QString& mobile) const { return tries_.waitFor(numberKey("otp-wrong", mobile)); }

void SignInLimits::otpFailed(const QString& mobile)
{
    tries_.count(numberKey("otp-wrong", mobile), perWindow(settings_.otpWrongPerNumber));
}

// Only wrong codes are forgotten; codes sent still count towards their own limit.
void SignInLimits::otpPassed(const QString& mobile) { tries_.clear(numberKey("otp-wrong", mobile)); }

}  // namespace house
