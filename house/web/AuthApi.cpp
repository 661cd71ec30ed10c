#include "house/web/AuthApi.h"

#include "house/web/PasswordHasher.h"
#include "house/web/Validation.h"
#include "house/web/WebContext.h"
#include "house/web/WebLog.h"

#include <QJsonObject>

namespace house::AuthApi {

namespace {

// The 5 minutes are plain text: no lifetime is passed to issue() here, so the wording has to
// follow whatever the OTP store applies.
QString otpMessage(const QString& code)
{
    return QStringLiteral("%1 is your Rummy verification code. It is valid for 5 minutes. Do not share it.").arg(code);
}

// The common end of the sign-ins: opens a session and returns the user's JSON with the token
// added. An empty token means no session was made, so the reply is an error, not a profile without
// a token.
HttpReply signedIn(WebContext& ctx, const UserRow& user, const QString& message)
{
    const QString token = ctx.store.sessions().issue(user.id, ctx.settings.tokenLifetimeSeconds);
    if (token.isEmpty()) return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
    QJsonObject data = ctx.userJson(user);
    data.insert(QStringLiteral("auth_token"), token);
    return HttpReply::valid(message, data);
}

// The code reached the account's number, which proves it as a verification code would.
HttpReply resetSignIn(WebContext& ctx, UserRow user)
{
    if (!user.mobileVerified && ctx.store.users().setMobileVerified(user.id, true)) user.mobileVerified = true;
    // A reset ends every earlier sign-in of the account.
    ctx.endOtherSessions(user.id);
    const QString token = ctx.store.sessions().issue(user.id, ctx.settings.tokenLifetimeSeconds);
    if (token.isEmpty()) return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
    ctx.resets.grant(token, ctx.store.now());
    QJsonObject data = ctx.userJson(user);
    data.insert(QStringLiteral("auth_token"), token);
    data.insert(QStringLiteral("password_reset"), QStringLiteral("1"));
    return HttpReply::valid(QStringLiteral("Please choose a new password."), data);
}

// Ok does not get here, since checkOtp() returns before it. The default branch answers for the
// results without a case of their own.
HttpReply otpRefusal(Otps::Check check)
{
    switch (check) {
    case Otps::Check::Wrong: return HttpReply::invalid(QStringLiteral("The OTP you entered is incorrect."));
    case Otps::Check::Expired: return HttpReply::invalid(QStringLiteral("The OTP has expired. Please request a new one."));
    case Otps::Check::TooManyTries:
        return HttpReply::invalid(QStringLiteral("Too many wrong attempts. Please request a new OTP."));
    default: return HttpReply::invalid(QStringLiteral("Please request an OTP first."));
    }
}

// A code check under the per-number limit on wrong codes, which resends never reset.
std::optional<HttpReply> checkOtp(WebContext& ctx, const QString& mobile, const QString& purpose, const QString& code)
{
    // Asked before verify(), so a number that has to wait gets no further guess, not even with the
    // right code.
    if (const qint64 wait = ctx.limits.otpCheckWait(mobile)) return WebContext::tooMany(wait);
    const auto check = ctx.store.otps().verify(mobile, purpose, code);
    // An empty result means the code passed; callers return early when there is a value.
    if (check == Otps::Check::Ok) {
        ctx.limits.otpPassed(mobile);
        return std::nullopt;
    }
    // Only wrong guesses count toward the limit; an expired or unrequested code is refused without
    // adding to it.
    if (check == Otps::Check::Wrong || check == Otps::Check::TooManyTries) ctx.limits.otpFailed(mobile);
    return otpRefusal(check);
}

// A free generated name for accounts made without one (mobile, e-mail, guest).
QString freeName(WebContext& ctx, const QString& stem)
{
    // Six digits give a million names per stem, so a free one usually turns up early. After 50
    // taken names it falls back on random text without a lookup; create() checks the name again
    // either way.
    for (int i = 0; i < 50; ++i) {
        const QString name = stem + HouseSettings::randomDigits(6);
        if (!ctx.store.users().nameTaken(name)) return name;
    }
    return stem + HouseSettings::randomText(10);
}

// New accounts from one network past its allowance: the wait, in words the player reads.
HttpReply tooManyAccounts(qint64 waitSeconds)
{
    const qint64 minutes = std::max<qint64>(1, (waitSeconds + 59) / 60);
    const QString when = minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes);
    return HttpReply::invalid(QStringLiteral("Too many new accounts from your network. Please try again in %1.").arg(when),
                              QJsonObject{{QStringLiteral("wait_seconds"), waitSeconds}});
}

QString sourceOf(const WebRequest& r) { return QString::fromUtf8(r.header("Requesting-Source")).trimmed(); }

HttpReply sendOtp(WebContext& ctx, const WebRequest& r, const QString& mobile, const QString& purpose)
{
    if (const qint64 wait = ctx.limits.otpSendWait(mobile, r.remote)) return WebContext::tooMany(wait);
    // Counted before the code is issued, so a failed delivery also uses up part of the allowance.
    ctx.limits.otpSent(mobile, r.remote);
    const QString code = ctx.store.otps().issue(mobile, purpose);
    // With an empty code the || stops before send(), so no message goes out without a code.
    if (code.isEmpty() || !ctx.sms.send(mobile, otpMessage(code)))
        return HttpReply::invalid(QStringLiteral("We could not send the OTP. Please try again."));
    const QString message = QStringLiteral("OTP sent to +91 %1").arg(mobile);
    return HttpReply::valid(message, QJsonObject{{QStringLiteral("title"), QStringLiteral("OTP")},
                                                 {QStringLiteral("message"), message}});
}

// No account is looked up: an unknown number gets a code too, and verifyMobileNumber() creates the
// account once the code is proven.
HttpReply loginWithMobile(WebContext& ctx, const WebRequest& r)
{
    const QString mobile = r.value(QStringLiteral("mobile_number")).trimmed();
    if (!Validation::isMobile(mobile)) return HttpReply::invalid(QStringLiteral("Please enter a valid 10-digit mobile number."));
    return sendOtp(ctx, r, mobile, QStringLiteral("login"));
}

HttpReply verifyMobileNumber(WebContext& ctx, const WebRequest& r)
{
    const QString mobile = r.value(QStringLiteral("mobile_number")).trimmed();
    const QString code = r.value(QStringLiteral("otp_code")).trimmed();
    if (!Validation::isMobile(mobile)) return HttpReply::invalid(QStringLiteral("Please enter a valid 10-digit mobile number."));
    if (code.isEmpty()) return WebContext::missing(QStringLiteral("the OTP"));
    // A code asked for by a signed-in player (send_verification_otp) also signs that
    // player in here: it proves the number, and the account asked for it.
    const QStringList verifying = ctx.store.otps().purposesFor(mobile, QStringLiteral("verify:"));
    const QString purpose = verifying.isEmpty() || !ctx.store.otps().purposesFor(mobile, QStringLiteral("login")).isEmpty()
                                ? QStringLiteral("login")
                                : verifying.first();
    if (auto refused = checkOtp(ctx, mobile, purpose, code)) return *refused;
    if (purpose != QLatin1String("login")) {
        const qint64 owner = purpose.mid(7).toLongLong();
        if (!ctx.store.users().setMobile(owner, mobile, true))
            return HttpReply::invalid(QStringLiteral("This mobile number is already registered."));
    }
    auto user = ctx.store.users().byMobile(mobile);
    if (!user) {
        NewUser n;
        n.uniqueName = freeName(ctx, QStringLiteral("Player"));
        n.mobileNumber = mobile;
        n.mobileVerified = true;
        n.source = sourceOf(r);
        n.avatarId = ctx.assets.avatarFor(n.uniqueName);
        user = ctx.store.users().create(n, ctx.settings.startingChips);
        if (!user) return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
    } else if (!user->mobileVerified) {
        ctx.store.users().setMobileVerified(user->id, true);
        user->mobileVerified = true;
    }
    return signedIn(ctx, *user, QStringLiteral("Mobile number verified. Welcome!"));
}

void login(WebContext& ctx, const WebRequest& r, Router::Respond respond)
{
    const QString name = r.value(QStringLiteral("username")).trimmed();
    const QString password = r.value(QStringLiteral("password"));
    if (name.isEmpty()) return respond(WebContext::missing(QStringLiteral("your user name")));
    if (password.isEmpty()) return respond(WebContext::missing(QStringLiteral("your password")));
    // A locked peer is refused before the account is even looked up: a flood's refusals
    // cost the loop that serves the games next to nothing.
    if (const qint64 wait = ctx.limits.passwordWait(0, r.remote)) return respond(WebContext::tooMany(wait));
    auto user = ctx.store.users().byName(name);
    if (!user && Validation::isMobile(name)) user = ctx.store.users().byMobile(name);
    // Judged before any hashing, so a flood costs the house nothing.
    if (const qint64 wait = ctx.limits.passwordWait(user ? user->id : 0, r.remote))
        return respond(WebContext::tooMany(wait));
    const QString wrong = QStringLiteral("The user name or password is incorrect.");
    if (!user || user->guest) {
        ctx.limits.passwordFailed(0, r.remote);
        return respond(HttpReply::invalid(wrong));
    }
    ctx.hashes.verify(password, user->passwordHash, [&ctx, u = *user, password, peer = r.remote, respond, wrong](bool ok) {
        if (ok) {
            ctx.limits.passwordPassed(u.id);
            return respond(signedIn(ctx, u, QStringLiteral("Signed in successfully.")));
        }
        // A temporary password from "forgot password" is a one-time code on the mobile:
        // it signs in once (the code is spent by the check) and only to set a new
        // password; the account's password stays as it was until then.
        if (!u.mobileNumber.isEmpty() &&
            ctx.store.otps().verify(u.mobileNumber, QStringLiteral("reset"), password) == Otps::Check::Ok) {
            ctx.limits.passwordPassed(u.id);
            respond(resetSignIn(ctx, u));
            return;
        }
        ctx.limits.passwordFailed(u.id, peer);
        respond(HttpReply::invalid(wrong));
    });
}

HttpReply emailLogin(WebContext& ctx, const WebRequest& r)
{
    const QString email = r.value(QStringLiteral("email")).trimmed().toLower();
    if (!Validation::isEmail(email)) return HttpReply::invalid(QStringLiteral("Please enter a valid e-mail address."));
    const auto vouched = ctx.idTokens.verify(r.value(QStringLiteral("id_token")).trimmed(), ctx.store.now());
    if (!vouched || *vouched != email) {
        qCInfo(lcHouseWeb) << "e-mail sign-in refused: id_token missing or not valid for the e-mail";
        return HttpReply::invalid(QStringLiteral("We could not verify your account. Please sign in again."));
    }
    auto user = ctx.store.users().byEmail(email);
    if (!user) {
        NewUser n;
        n.uniqueName = freeName(ctx, QStringLiteral("Player"));
        n.email = email;
        n.emailVerified = true;
        n.source = sourceOf(r);
        n.avatarId = ctx.assets.avatarFor(n.uniqueName);
        user = ctx.store.users().create(n, ctx.settings.startingChips);
        if (!user) return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
    }
    return signedIn(ctx, *user, QStringLiteral("Signed in successfully."));
}

void registerUser(WebContext& ctx, const WebRequest& r, Router::Respond respond)
{
    const QString name = r.value(QStringLiteral("username")).trimmed();
    const QString mobile = r.value(QStringLiteral("mobile_number")).trimmed();
    const QString password = r.value(QStringLiteral("password"));
    const QString referCode = r.value(QStringLiteral("refer_code")).trimmed();
    if (!Validation::isUserName(name))
        return respond(HttpReply::invalid(QStringLiteral("User name must be 3 to 20 letters, digits, '_' or '.'.")));
    if (!Validation::isMobile(mobile)) return respond(HttpReply::invalid(QStringLiteral("Please enter a valid 10-digit mobile number.")));
    if (!Validation::isPassword(password)) return respond(HttpReply::invalid(QStringLiteral("Password must be 6 to 64 characters.")));
    if (!referCode.isEmpty() && !ctx.store.users().byReferCode(referCode))
        return respond(HttpReply::invalid(QStringLiteral("The referral code is not valid.")));
    // Judged before the password is hashed, and counted at once, so a burst cannot slip
    // past the count while its hashes run.
    if (const qint64 wait = ctx.limits.signUpWait(r.remote)) return respond(tooManyAccounts(wait));
    ctx.limits.signedUp(r.remote);
    NewUser n;
    n.uniqueName = name;
    n.mobileNumber = mobile;
    n.referredBy = referCode;
    // A new account still meets the name-and-avatar pop-up once (the name typed here is
    // offered again there).
    n.usernameChosen = false;
    n.source = sourceOf(r);
    n.avatarId = ctx.assets.avatarFor(n.uniqueName);
    ctx.hashes.hash(password, [&ctx, n, respond](const QString& hash) mutable {
        n.passwordHash = hash;
        QString why;
        const auto user = ctx.store.users().create(n, ctx.settings.startingChips, &why);
        if (!user) {
            if (why == QLatin1String("name")) return respond(HttpReply::invalid(QStringLiteral("This user name is already taken.")));
            if (why == QLatin1String("mobile"))
                return respond(HttpReply::invalid(QStringLiteral("This mobile number is already registered.")));
            return respond(HttpReply::invalid(QStringLiteral("Something went wrong. Please try again.")));
        }
        respond(signedIn(ctx, *user, QStringLiteral("Registration successful. Please verify your mobile number.")));
    });
}

// Refuses a number held by another account before an SMS is spent on it, but lets the user's own
// number through so that it can be verified. setMobile() repeats the test when the code comes
// back, as the number may have been taken by then.
HttpReply sendVerificationOtp(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    const QString mobile = r.value(QStringLiteral("mobile_number")).trimmed();
    if (!Validation::isMobile(mobile)) return HttpReply::invalid(QStringLiteral("Please enter a valid 10-digit mobile number."));
    const auto other = ctx.store.users().byMobile(mobile);
    if (other && other->id != user.id)
        return HttpReply::invalid(QStringLiteral("This mobile number is already registered."));
    // The user id in the purpose ties the code to this account: a code for user 42 is kept under
    // "verify:42" and does not count for user 43.
    return sendOtp(ctx, r, mobile, QStringLiteral("verify:%1").arg(user.id));
}

HttpReply verificationOtp(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    const QString mobile = r.value(QStringLiteral("mobile_number")).trimmed();
    const QString code = r.value(QStringLiteral("otp_code")).trimmed();
    if (code.isEmpty()) return WebContext::missing(QStringLiteral("the OTP"));
    if (!Validation::isMobile(mobile)) return HttpReply::invalid(QStringLiteral("Please enter a valid 10-digit mobile number."));
    // Must build the same purpose as sendVerificationOtp(), otherwise the code is not found.
    if (auto refused = checkOtp(ctx, mobile, QStringLiteral("verify:%1").arg(user.id), code)) return *refused;
    if (!ctx.store.users().setMobile(user.id, mobile, true))
        return HttpReply::invalid(QStringLiteral("This mobile number is already registered."));
    // Looked up by id, as user still holds the row from before setMobile(). The caller's own token
    // is sent back; no new session is opened.
    QJsonObject data = ctx.userJson(user.id);
    data.insert(QStringLiteral("auth_token"), r.value(QStringLiteral("auth_token")).trimmed());
    return HttpReply::valid(QStringLiteral("Mobile number verified."), data);
}

HttpReply guestLogin(WebContext& ctx, const WebRequest& r)
{
    if (const qint64 wait = ctx.limits.guestWait(r.remote)) return tooManyAccounts(wait);
    ctx.limits.guestMade(r.remote);
    NewUser n;
    n.uniqueName = freeName(ctx, QStringLiteral("Guest"));
    n.guest = true;
    n.usernameChosen = true;
    n.source = sourceOf(r);
    n.avatarId = ctx.assets.avatarFor(n.uniqueName);
    const auto user = ctx.store.users().create(n, ctx.settings.guestChips);
    if (!user) return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
    return signedIn(ctx, *user, QStringLiteral("Welcome! You are playing as a guest."));
}

HttpReply forgotPassword(WebContext& ctx, const WebRequest& r)
{
    const QString name = r.value(QStringLiteral("username")).trimmed();
    if (name.isEmpty()) return WebContext::missing(QStringLiteral("your user name"));
    auto user = ctx.store.users().byName(name);
    if (!user && Validation::isMobile(name)) user = ctx.store.users().byMobile(name);
    // The same answer either way, so the form cannot be used to find accounts.
    const QString message =
        QStringLiteral("If this account exists, a temporary password has been sent to its registered mobile number.");
    const bool texts = user && !user->guest && !user->mobileNumber.isEmpty();
    // The code send limits, per number and per peer. A name with no number behind it is
    // counted as if it were one, so the lock gives no account away either.
    const QString counted = texts ? user->mobileNumber : QStringLiteral("name:") + name.toLower();
    if (const qint64 wait = ctx.limits.otpSendWait(counted, r.remote)) return WebContext::tooMany(wait);
    ctx.limits.otpSent(counted, r.remote);
    if (texts) {
        const QString code = ctx.store.otps().issue(user->mobileNumber, QStringLiteral("reset"));
        if (!code.isEmpty())
            ctx.sms.send(user->mobileNumber,
                         QStringLiteral("%1 is your temporary Rummy password. It works once, for 5 minutes.").arg(code));
    }
    return HttpReply::valid(message);
}

void changePassword(WebContext& ctx, const WebRequest& r, const UserRow& user, Router::Respond respond)
{
    const QString current = r.value(QStringLiteral("current_password"));
    const QString next = r.value(QStringLiteral("new_password"));
    const QString confirm = r.value(QStringLiteral("confirm_new_password"));
    const QString token = r.value(QStringLiteral("auth_token")).trimmed();
    if (user.guest) return respond(HttpReply::invalid(QStringLiteral("Guest accounts have no password. Please register.")));
    auto setPassword = [&ctx, user, next, confirm, token, respond] {
        if (!Validation::isPassword(next))
            return respond(HttpReply::invalid(QStringLiteral("Password must be 6 to 64 characters.")));
        if (next != confirm) return respond(HttpReply::invalid(QStringLiteral("The new passwords do not match.")));
        ctx.hashes.hash(next, [&ctx, user, token, respond](const QString& hash) {
            if (!ctx.store.users().setPasswordHash(user.id, hash))
                return respond(HttpReply::invalid(QStringLiteral("Something went wrong. Please try again.")));
            ctx.resets.spend(token);
            // Whoever else held a sign-in of this account holds it no more.
            ctx.endOtherSessions(user.id, token);
            respond(HttpReply::valid(QStringLiteral("Your password has been changed.")));
        });
    };
    // A session opened by a temporary password proved the mobile already: it sets the
    // new password without the old one.
    if (ctx.resets.holds(token, ctx.store.now())) return setPassword();
    if (const qint64 wait = ctx.limits.passwordWait(user.id, r.remote)) return respond(WebContext::tooMany(wait));
    ctx.hashes.verify(current, user.passwordHash, [&ctx, user, setPassword, peer = r.remote, respond](bool ok) {
        if (!ok) {
            ctx.limits.passwordFailed(user.id, peer);
            return respond(HttpReply::invalid(QStringLiteral("The current password is incorrect.")));
        }
        setPassword();
    });
}

}  // namespace

// The routes capture ctx by reference, so it has to outlive the router. The helpers wrap handlers
// by signature: plain ones get the request, account ones also the signed-in user's row, and async
// ones a respond callback.
void install(Router& router, WebContext& ctx)
{
    // fn is copied into the inner lambda, because the helper's parameter is gone by the time a
    // request arrives.
    auto post = [&](const char* path, HttpReply (*fn)(WebContext&, const WebRequest&)) {
        ctx.api(router, "POST", QString::fromLatin1(path), [&ctx, fn](const WebRequest& r) { return fn(ctx, r); });
    };
    auto account = [&](const char* path, HttpReply (*fn)(WebContext&, const WebRequest&, const UserRow&)) {
        ctx.account(router, QString::fromLatin1(path),
                    [&ctx, fn](const WebRequest& r, const UserRow& u) { return fn(ctx, r, u); });
    };
    post("api/login/with_mobile", loginWithMobile);
    post("api/login/verify_mobile_number", verifyMobileNumber);
    auto postAsync = [&](const char* path, void (*fn)(WebContext&, const WebRequest&, Router::Respond)) {
        ctx.apiAsync(router, "POST", QString::fromLatin1(path),
                     [&ctx, fn](const WebRequest& r, Router::Respond respond) { fn(ctx, r, std::move(respond)); });
    };
    postAsync("api/login", login);
    post("api/email_login", emailLogin);
    postAsync("api/register", registerUser);
    post("api/create_guest_login", guestLogin);
    post("api/forgot_password", forgotPassword);
    account("api/login/send_verification_otp", sendVerificationOtp);
    account("api/login/verification_otp", verificationOtp);
    // The one route here that needs both a signed-in user and a later answer, so it is registered
    // directly instead of through a helper.
    ctx.accountAsync(router, QStringLiteral("api/change_password"),
                     [&ctx](const WebRequest& r, const UserRow& u, Router::Respond respond) {
                         changePassword(ctx, r, u, std::move(respond));
                     });
}

}  // namespace house::AuthApi
