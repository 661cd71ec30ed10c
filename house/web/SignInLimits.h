#pragma once
// The sign-in limits the web API applies before any password is hashed or code checked:
// wrong passwords per account and per peer address, one-time codes sent per number and
// per peer, wrong codes per number across resends (a resend never resets them), and new
// accounts and guests per peer.
// Each answer is a wait in seconds; 0 means go ahead.
#include "house/web/HouseSettings.h"
#include "house/web/PeerLocks.h"
#include "house/web/TryLimits.h"

#include <QHostAddress>

namespace house {

class SignInLimits {
public:
    SignInLimits(const HouseSettings& settings, TryLimits::Clock clock) : settings_(settings), tries_(std::move(clock)) {}

    qint64 passwordWait(qint64 userId, const QHostAddress& peer) const;
    // The peers locked out of password sign-ins, for the web thread to refuse at once.
    const PeerLocks& peerLocks() const { return peerLocks_; }
    void passwordFailed(qint64 userId, const QHostAddress& peer);
    void passwordPassed(qint64 userId);

    qint64 otpSendWait(const QString& mobile, const QHostAddress& peer) const;
    void otpSent(const QString& mobile, const QHostAddress& peer);

    // New accounts: registrations and guests each have their own allowance per peer.
    qint64 signUpWait(const QHostAddress& peer) const;
    void signedUp(const QHostAddress& peer);
    qint64 guestWait(const QHostAddress& peer) const;
    void guestMade(const QHostAddress& peer);

    qint64 otpCheckWait(const QString& mobile) const;
    void otpFailed(const QString& mobile);
    void otpPassed(const QString& mobile);

private:
    TryLimits::Rule growing(int free) const;
    TryLimits::Rule perWindow(int free) const;

    const HouseSettings& settings_;
    TryLimits tries_;
    PeerLocks peerLocks_;
};

}  // namespace house
