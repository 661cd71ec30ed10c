// Sign-in calls: register, password, mobile OTP, verification, guest, e-mail, passwords.
#include "WebFixture.h"
#include "house/web/PasswordResets.h"

#include <QFile>
#include <QFileInfo>

using AuthApiTest = WebFixture;

namespace {
// Outcomes here are judged by the status text in the reply body. A refusal can still arrive with
// an ordinary HTTP code, so comparing HTTP codes would not replace these two values.
const QString kValid = QStringLiteral("valid");
const QString kInvalid = QStringLiteral("invalid");
}

// One account is registered and checked in the store, then registration is repeated with one thing
// wrong at a time. Each refusal can so be tied to a single rule by its message.
TEST_F(AuthApiTest, RegisterGivesATokenTheStoreKnowsAndRefusesDuplicates)
{
    // No password is passed, so the fixture's default applies. The hash checks below and the later
    // sign-in as "other" in this file take that default to be "secret1".
    const QString token = registerUser(QStringLiteral("ravi_k"), QStringLiteral("9876543210"));
    ASSERT_EQ(token.size(), 64);
    // The token is looked up in the store itself rather than through another call, which shows
    // that the session was recorded and not merely returned.
    const auto user = store->sessions().userForToken(token);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->uniqueName, QStringLiteral("ravi_k"));
    EXPECT_NE(user->passwordHash, QStringLiteral("secret1"));
    // This is the stronger of the two checks: a stored value like "salt:secret1" differs from the
    // password and would pass the line above, but it fails here.
    EXPECT_FALSE(user->passwordHash.contains(QStringLiteral("secret1")));
    EXPECT_EQ(wallet(QStringLiteral("ravi_k")).chips, settings.startingChips);

    // The last field is a fragment of the refusal message, not the whole text, so wording around
    // it may change without breaking the test.
    struct Case {
        QString name, mobile, password, refer, expected;
    };
    // Each row breaks one rule: a name that differs from ravi_k only in case, a mobile already in
    // use, a two-letter name, a five-digit mobile, a three-character password and an unknown
    // referral code. The single blank as refer_code counts as no code; if it were looked up as
    // one, the first five rows could fail for the wrong reason.
    const Case cases[] = {
        {QStringLiteral("RAVI_K"), QStringLiteral("9000000001"), QStringLiteral("secret1"), QStringLiteral(" "), QStringLiteral("taken")},
        {QStringLiteral("other"), QStringLiteral("9876543210"), QStringLiteral("secret1"), QStringLiteral(" "), QStringLiteral("already registered")},
        {QStringLiteral("ab"), QStringLiteral("9000000002"), QStringLiteral("secret1"), QStringLiteral(" "), QStringLiteral("User name")},
        {QStringLiteral("other2"), QStringLiteral("12345"), QStringLiteral("secret1"), QStringLiteral(" "), QStringLiteral("mobile")},
        {QStringLiteral("other3"), QStringLiteral("9000000003"), QStringLiteral("123"), QStringLiteral(" "), QStringLiteral("Password")},
        {QStringLiteral("other4"), QStringLiteral("9000000004"), QStringLiteral("secret1"), QStringLiteral("NOPE1234"), QStringLiteral("referral")},
    };
    for (const Case& c : cases) {
        const auto r = post(QStringLiteral("api/register"), {{QStringLiteral("username"), c.name},
                                                             {QStringLiteral("mobile_number"), c.mobile},
                                                             {QStringLiteral("password"), c.password},
                                                             {QStringLiteral("refer_code"), c.refer}});
        EXPECT_EQ(r.status(), kInvalid) << c.name.toStdString();
        EXPECT_TRUE(r.message().contains(c.expected)) << r.message().toStdString();
    }
    // Still only ravi_k: none of the six refused attempts may leave an account behind.
    EXPECT_EQ(store->users().count(), 1);
}

// Sign-in has one field for name or mobile. The test sends all three spellings of the same player
// through it and then compares two kinds of failure.
TEST_F(AuthApiTest, PasswordSignInByNameOrMobile)
{
    registerUser(QStringLiteral("meera"), QStringLiteral("9812345678"), QStringLiteral("pass123"));
    for (const QString& who : {QStringLiteral("meera"), QStringLiteral("MEERA"), QStringLiteral("9812345678")}) {
        const auto ok = post(QStringLiteral("api/login"), {{QStringLiteral("username"), who}, {QStringLiteral("password"), QStringLiteral("pass123")}});
        EXPECT_EQ(ok.status(), kValid) << who.toStdString();
        // The reply carries the name as registered, not as typed: signing in as "MEERA" returns
        // "meera".
        EXPECT_EQ(ok.data().value(QStringLiteral("unique_name")).toString(), QStringLiteral("meera"));
        // Flags travel as the strings "0" and "1", not as JSON booleans. A correct password does
        // not prove the mobile number, so this stays "0".
        EXPECT_EQ(ok.data().value(QStringLiteral("mobile_verified")).toString(), QStringLiteral("0"));
        EXPECT_EQ(ok.data().value(QStringLiteral("auth_token")).toString().size(), 64);
    }
    // Here the account exists and the password is wrong; in the next call "ghost" was never
    // registered. Both must read the same to the caller.
    const auto wrong = post(QStringLiteral("api/login"), {{QStringLiteral("username"), QStringLiteral("meera")}, {QStringLiteral("password"), QStringLiteral("nope")}});
    const auto nobody = post(QStringLiteral("api/login"), {{QStringLiteral("username"), QStringLiteral("ghost")}, {QStringLiteral("password"), QStringLiteral("nope")}});
    EXPECT_EQ(wrong.status(), kInvalid);
    EXPECT_EQ(wrong.message(), nobody.message());  // no hint which part was wrong
    // A refusal leaves the data key out altogether instead of sending it empty.
    EXPECT_FALSE(wrong.json.contains(QStringLiteral("data")));
}

// Follows one number through a send, a wrong code, the right code, a reuse and a second full
// sign-in, counting accounts on the way. The order matters, because each step relies on whether
// the code before it is still unspent.
TEST_F(AuthApiTest, MobileOtpSignInCreatesAccountOnceAndOutboxIsPrivate)
{
    const QString mobile = QStringLiteral("9700000001");
    const auto sent = post(QStringLiteral("api/login/with_mobile"), {{QStringLiteral("mobile_number"), mobile}});
    ASSERT_EQ(sent.status(), kValid);
    EXPECT_TRUE(sent.data().value(QStringLiteral("message")).toString().contains(mobile));
    // The code comes from the fixture, since the reply must not contain it. Its length is asserted
    // because an empty code would make the search in the body meaningless.
    const QString code = lastOtp();
    ASSERT_EQ(code.size(), 6);
    // The raw body is searched rather than one field, so a code that slipped into any part of the
    // reply is caught.
    EXPECT_FALSE(sent.body.contains(code.toLatin1()));
    // The file holds sign-in codes in readable form, so its group and other bits for reading and
    // writing must all be clear. The mask leaves the owner's bits out of the check.
    const QFileInfo outbox(dir.filePath(QStringLiteral("sms-outbox.txt")));
    EXPECT_EQ(outbox.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);

    // Picks a code that is certain to be wrong: "000000" normally, but "111111" if the real code
    // happens to be "000000". A fixed guess could sign in by chance.
    const QString wrongCode = code == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    const auto wrong = post(QStringLiteral("api/login/verify_mobile_number"), {{QStringLiteral("mobile_number"), mobile}, {QStringLiteral("otp_code"), wrongCode}});
    EXPECT_EQ(wrong.status(), kInvalid);
    EXPECT_TRUE(wrong.message().contains(QStringLiteral("incorrect")));
    // Neither asking for a code nor guessing wrongly creates an account; that waits for the right
    // code.
    EXPECT_EQ(store->users().count(), 0);

    // The same code is still good after one wrong try, so a typing slip does not force the player
    // to ask for another.
    const auto ok = post(QStringLiteral("api/login/verify_mobile_number"), {{QStringLiteral("mobile_number"), mobile}, {QStringLiteral("otp_code"), code}});
    ASSERT_EQ(ok.status(), kValid) << ok.message().toStdString();
    EXPECT_EQ(ok.data().value(QStringLiteral("mobile_verified")).toString(), QStringLiteral("1"));
    // The player has not picked a name yet: this sign-in sent only a number and a code, and the
    // flag reports that with "0".
    EXPECT_EQ(ok.data().value(QStringLiteral("is_username_updated_on_first_signup")).toString(), QStringLiteral("0"));
    // The code works once.
    EXPECT_EQ(post(QStringLiteral("api/login/verify_mobile_number"), {{QStringLiteral("mobile_number"), mobile}, {QStringLiteral("otp_code"), code}}).status(), kInvalid);

    // The first code is spent, so a new one has to be sent before signing in again. The number now
    // belongs to an account, and the second sign-in must find it: same unique_name, and the count
    // stays at 1.
    post(QStringLiteral("api/login/with_mobile"), {{QStringLiteral("mobile_number"), mobile}});
    const auto again = post(QStringLiteral("api/login/verify_mobile_number"), {{QStringLiteral("mobile_number"), mobile}, {QStringLiteral("otp_code"), lastOtp()}});
    EXPECT_EQ(again.status(), kValid);
    EXPECT_EQ(again.data().value(QStringLiteral("unique_name")), ok.data().value(QStringLiteral("unique_name")));
    EXPECT_EQ(store->users().count(), 1);
}

// Covers the two ways a correct code stops working, by age and by too many wrong guesses. The
// clock is the fixture's variable, so no real waiting is needed.
TEST_F(AuthApiTest, OtpExpiresAndLimitsTries)
{
    const QString mobile = QStringLiteral("9700000002");
    post(QStringLiteral("api/login/with_mobile"), {{QStringLiteral("mobile_number"), mobile}});
    // One second more than the lifetime puts the code past its end whether or not the last second
    // itself still counts.
    now += house::Otps::kLifetime + 1;
    const auto late = post(QStringLiteral("api/login/verify_mobile_number"), {{QStringLiteral("mobile_number"), mobile}, {QStringLiteral("otp_code"), lastOtp()}});
    EXPECT_EQ(late.status(), kInvalid);
    EXPECT_TRUE(late.message().contains(QStringLiteral("expired")));

    // A new code is requested because the expired one cannot serve the second half. The clock
    // stays put from here, so age plays no part in what follows.
    post(QStringLiteral("api/login/with_mobile"), {{QStringLiteral("mobile_number"), mobile}});
    const QString code = lastOtp();
    const QString wrongCode = code == QStringLiteral("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
    // Uses up exactly the permitted number of tries with a code known to be wrong. The results are
    // ignored; what counts is the state they leave behind.
    for (int i = 0; i < house::Otps::kTries; ++i)
        post(QStringLiteral("api/login/verify_mobile_number"), {{QStringLiteral("mobile_number"), mobile}, {QStringLiteral("otp_code"), wrongCode}});
    // The correct code, still within its lifetime, is refused now. Without this limit a six-digit
    // code could be found by trying them all.
    EXPECT_EQ(post(QStringLiteral("api/login/verify_mobile_number"), {{QStringLiteral("mobile_number"), mobile}, {QStringLiteral("otp_code"), code}}).status(), kInvalid);
    // A number of three digits is turned away at the sending step already.
    EXPECT_EQ(post(QStringLiteral("api/login/with_mobile"), {{QStringLiteral("mobile_number"), QStringLiteral("123")}}).status(), kInvalid);
}

// Here the player already has a session, and the code only confirms the number on the account.
// Both the sending and the checking call carry the token, which ties the code to one account.
TEST_F(AuthApiTest, SignedInPlayerVerifiesAMobileByOtp)
{
    const QString token = registerUser(QStringLiteral("neha"), QStringLiteral("9800000001"));
    // This second account owns the number to be claimed and later plays the wrong account. Its
    // token is not kept; a password sign-in fetches one further down.
    registerUser(QStringLiteral("other"), QStringLiteral("9800000009"));
    // Someone else's number cannot be claimed.
    EXPECT_EQ(post(QStringLiteral("api/login/send_verification_otp"), {{QStringLiteral("auth_token"), token}, {QStringLiteral("mobile_number"), QStringLiteral("9800000009")}}).status(), kInvalid);
    const auto sent = post(QStringLiteral("api/login/send_verification_otp"), {{QStringLiteral("auth_token"), token}, {QStringLiteral("mobile_number"), QStringLiteral("9800000001")}});
    ASSERT_EQ(sent.status(), kValid);
    const auto verified = post(QStringLiteral("api/login/verification_otp"), {{QStringLiteral("mobile_number"), QStringLiteral("9800000001")},
                                                                             {QStringLiteral("auth_token"), token},
                                                                             {QStringLiteral("otp_code"), lastOtp()}});
    ASSERT_EQ(verified.status(), kValid) << verified.message().toStdString();
    EXPECT_EQ(verified.data().value(QStringLiteral("mobile_verified")).toString(), QStringLiteral("1"));
    // Verifying does not open a new session: the reply repeats the token that was sent, so the
    // client can go on using it.
    EXPECT_EQ(verified.data().value(QStringLiteral("auth_token")).toString(), token);
    // A code sent for one account does not verify another.
    const QString otherToken = post(QStringLiteral("api/login"), {{QStringLiteral("username"), QStringLiteral("other")}, {QStringLiteral("password"), QStringLiteral("secret1")}}).data().value(QStringLiteral("auth_token")).toString();
    // The code from before was used up by the successful check, so a fresh one is sent for neha.
    // In the next call the number and the code are both right and only the token belongs to
    // "other", which leaves the account mismatch as the reason for refusal.
    post(QStringLiteral("api/login/send_verification_otp"), {{QStringLiteral("auth_token"), token}, {QStringLiteral("mobile_number"), QStringLiteral("9800000001")}});
    EXPECT_EQ(post(QStringLiteral("api/login/verification_otp"), {{QStringLiteral("mobile_number"), QStringLiteral("9800000001")},
                                                                 {QStringLiteral("auth_token"), otherToken},
                                                                 {QStringLiteral("otp_code"), lastOtp()}}).status(), kInvalid);
}

// Mixes the two routes: the code is requested with a token but checked through the call that signs
// in by mobile. That call must recognise the registered player instead of creating someone new.
TEST_F(AuthApiTest, RegisteredPlayerVerifiesThroughTheSignInPopUp)
{
    // Register, SendOTP with the new token, then the pop-up's VerifyMobileNumber.
    const QString token = registerUser(QStringLiteral("rahul"), QStringLiteral("9800000002"));
    ASSERT_EQ(post(QStringLiteral("api/login/send_verification_otp"), {{QStringLiteral("auth_token"), token}, {QStringLiteral("mobile_number"), QStringLiteral("9800000002")}}).status(), kValid);
    // No auth_token is sent here, so the account has to be found without it. The reply must name
    // rahul, and the count below must still be 1.
    const auto r = post(QStringLiteral("api/login/verify_mobile_number"), {{QStringLiteral("mobile_number"), QStringLiteral("9800000002")}, {QStringLiteral("otp_code"), lastOtp()}});
    ASSERT_EQ(r.status(), kValid) << r.message().toStdString();
    EXPECT_EQ(r.data().value(QStringLiteral("unique_name")).toString(), QStringLiteral("rahul"));
    EXPECT_EQ(r.data().value(QStringLiteral("mobile_verified")).toString(), QStringLiteral("1"));
    EXPECT_EQ(store->users().count(), 1);
}

// Guests are created without any form fields, so the names must come from the house and must not
// collide.
TEST_F(AuthApiTest, GuestAccountsAreSeparateAndHaveNoPasswordSignIn)
{
    const auto a = post(QStringLiteral("api/create_guest_login"), {});
    const auto b = post(QStringLiteral("api/create_guest_login"), {});
    ASSERT_EQ(a.status(), kValid);
    EXPECT_EQ(a.data().value(QStringLiteral("guest_player")).toString(), QStringLiteral("1"));
    EXPECT_NE(a.data().value(QStringLiteral("unique_name")), b.data().value(QStringLiteral("unique_name")));
    // Guests start from their own setting, guestChips, not from the startingChips that registered
    // players receive. The amount is read from the wallet object nested in the data.
    EXPECT_EQ(a.data().value(QStringLiteral("wallet")).toObject().value(QStringLiteral("chips")).toInt(), settings.guestChips);
    // A guest never chose a password. Signing in with the guest's name and an empty password must
    // fail, or "no password" would be treated as a match for "empty password".
    EXPECT_EQ(post(QStringLiteral("api/login"), {{QStringLiteral("username"), a.data().value(QStringLiteral("unique_name")).toString()}, {QStringLiteral("password"), QString()}}).status(), kInvalid);
}

// An e-mail address alone proves nothing, so the call needs a token issued for that address. The
// test tries it with no token, with unsuitable ones, with the right one twice, and finally with
// the same one too late.
TEST_F(AuthApiTest, EmailSignInNeedsTheHouseSignedIdToken)
{
    const QString email = QStringLiteral("player@example.com");
    const auto bare = post(QStringLiteral("api/email_login"), {{QStringLiteral("email"), email}});
    EXPECT_EQ(bare.status(), kInvalid);
    // The refusal must come before any account is made for the address.
    EXPECT_EQ(store->users().count(), 0);
    const QString idToken = control(QStringLiteral("id_token"), {{QStringLiteral("email"), email}}).data().value(QStringLiteral("id_token")).toString();
    // The altered token below is cut from this one, so an empty value would make that case
    // pointless.
    ASSERT_FALSE(idToken.isEmpty());
    struct Case {
        QString email, token;
    };
    const Case refused[] = {
        {QStringLiteral("someone@example.com"), idToken},                       // another e-mail
        {email, idToken.left(idToken.size() - 2) + QStringLiteral("AA")},      // altered signature
        {email, QStringLiteral("not-a-token")},
    };
    for (const Case& c : refused)
        EXPECT_EQ(post(QStringLiteral("api/email_login"), {{QStringLiteral("email"), c.email}, {QStringLiteral("id_token"), c.token}}).status(), kInvalid);
    const auto ok = post(QStringLiteral("api/email_login"), {{QStringLiteral("email"), QStringLiteral("Player@Example.com")}, {QStringLiteral("id_token"), idToken}});
    ASSERT_EQ(ok.status(), kValid) << ok.message().toStdString();
    EXPECT_EQ(ok.data().value(QStringLiteral("email")).toString(), email);
    // Unlike a mobile code, the token is not spent by use. The second sign-in works within its
    // lifetime and reaches the same account.
    EXPECT_EQ(post(QStringLiteral("api/email_login"), {{QStringLiteral("email"), email}, {QStringLiteral("id_token"), idToken}}).data().value(QStringLiteral("unique_name")),
              ok.data().value(QStringLiteral("unique_name")));
    // 3601 seconds is one second more than an hour. The same address and token worked a moment
    // ago, so age alone explains the refusal.
    now += 3601;
    EXPECT_EQ(post(QStringLiteral("api/email_login"), {{QStringLiteral("email"), email}, {QStringLiteral("id_token"), idToken}}).status(), kInvalid);
}

// The call must answer alike for real and unknown names; otherwise it would tell anyone which
// accounts exist.
TEST_F(AuthApiTest, ForgotPasswordSendsAOneTimePasswordWithoutRevealingAccounts)
{
    registerUser(QStringLiteral("arjun"), QStringLiteral("9811111111"), QStringLiteral("oldpass"));
    const auto known = post(QStringLiteral("api/forgot_password"), {{QStringLiteral("username"), QStringLiteral("arjun")}});
    const auto unknown = post(QStringLiteral("api/forgot_password"), {{QStringLiteral("username"), QStringLiteral("nobody")}});
    EXPECT_EQ(known.status(), kValid);
    // The whole reply is compared, not just its message, so an extra or differing field would show
    // up as well.
    EXPECT_EQ(known.json, unknown.json);
    // The temporary password goes out the same way as the sign-in codes and is also six characters
    // long, which is why lastOtp() can read it.
    const QString temporary = lastOtp();
    ASSERT_EQ(temporary.size(), 6);
    // The old password still works (a stranger cannot lock the player out) ...
    EXPECT_EQ(post(QStringLiteral("api/login"), {{QStringLiteral("username"), QStringLiteral("arjun")}, {QStringLiteral("password"), QStringLiteral("oldpass")}}).status(), kValid);
}

// The temporary password signs in once, within its five minutes, and only to choose a
// new password; until then the account's password is the old one.
TEST_F(AuthApiTest, TheTemporaryPasswordSignsInOnceToSetANewPassword)
{
    registerUser(QStringLiteral("arjun"), QStringLiteral("9811111111"), QStringLiteral("oldpass"));
    // Everything below signs in as arjun with only the password varying, so a refusal always
    // concerns the password.
    auto login = [&](const QString& password) {
        return post(QStringLiteral("api/login"), {{QStringLiteral("username"), QStringLiteral("arjun")}, {QStringLiteral("password"), password}});
    };
    // Sends the new password as its own confirmation, so a mismatch between the two can never be
    // the cause of a refusal in this test.
    auto change = [&](const QString& token, const QString& current, const QString& next) {
        return post(QStringLiteral("api/change_password"), {{QStringLiteral("auth_token"), token},
                                                            {QStringLiteral("current_password"), current},
                                                            {QStringLiteral("new_password"), next},
                                                            {QStringLiteral("confirm_new_password"), next}});
    };
    // The check inside is an EXPECT because GoogleTest's ASSERT macros need a function that
    // returns void, and this lambda returns the code.
    auto forgot = [&] {
        EXPECT_EQ(post(QStringLiteral("api/forgot_password"), {{QStringLiteral("username"), QStringLiteral("arjun")}}).status(), kValid);
        return lastOtp();
    };

    // Past its five minutes it is refused.
    const QString stale = forgot();
    // Five minutes are 300 seconds, so 301 is the first whole second beyond them.
    now += 301;
    EXPECT_EQ(login(stale).status(), kInvalid);

    const QString temporary = forgot();
    const auto first = login(temporary);
    ASSERT_EQ(first.status(), kValid) << first.message().toStdString();
    EXPECT_EQ(first.message(), QStringLiteral("Please choose a new password."));
    // Marks the session as one that exists to choose a new password. Ordinary sign-ins do not send
    // "0" instead; the key is missing from their data, as checked below.
    EXPECT_EQ(first.data().value(QStringLiteral("password_reset")).toString(), QStringLiteral("1"));
    EXPECT_EQ(first.data().value(QStringLiteral("mobile_verified")).toString(), QStringLiteral("1"))
        << "the code reached the account's number";
    // Kept for the changes below. This token carries the right to set a password without knowing
    // the old one; a session opened with the old password does not.
    const QString resetToken = first.data().value(QStringLiteral("auth_token")).toString();
    EXPECT_EQ(login(temporary).status(), kInvalid) << "spent by the first sign-in";
    EXPECT_EQ(login(QStringLiteral("oldpass")).status(), kValid) << "it did not become the password";
    EXPECT_FALSE(login(QStringLiteral("oldpass")).data().contains(QStringLiteral("password_reset")));

    // The reset session sets the new password without the old one, once.
    const QString other = login(QStringLiteral("oldpass")).data().value(QStringLiteral("auth_token")).toString();
    EXPECT_EQ(change(other, temporary, QStringLiteral("other77")).status(), kInvalid) << "an ordinary session needs the old password";
    // A password that is too short is refused even in a reset session, and the refusal does not
    // use up the waiver: the next call with the same token succeeds.
    EXPECT_EQ(change(resetToken, temporary, QStringLiteral("s2")).status(), kInvalid) << "still judged as a password";
    // The temporary password was spent at the first sign-in, so passing it as the current one
    // proves nothing by itself. The change goes through because of the session it is made in.
    const auto set = change(resetToken, temporary, QStringLiteral("newpass9"));
    EXPECT_EQ(set.status(), kValid) << set.message().toStdString();
    EXPECT_EQ(login(QStringLiteral("newpass9")).status(), kValid);
    EXPECT_EQ(login(QStringLiteral("oldpass")).status(), kInvalid);
    EXPECT_EQ(change(resetToken, QStringLiteral("anything"), QStringLiteral("third33")).status(), kInvalid)
        << "the waiver is spent with the change";
    // This session was opened with the old password. Whoever held that password must not stay
    // signed in after it has been replaced.
    EXPECT_EQ(post(QStringLiteral("api/profile"), {{QStringLiteral("auth_token"), other}}).status(), kInvalid)
        << "the other sessions end with the change";
}

// The permission to skip the old password has its own time limit, apart from the life of the
// temporary password that granted it.
TEST_F(AuthApiTest, AResetSessionMustSetItsPasswordInTime)
{
    registerUser(QStringLiteral("bela"), QStringLiteral("9811111122"), QStringLiteral("oldpass"));
    ASSERT_EQ(post(QStringLiteral("api/forgot_password"), {{QStringLiteral("username"), QStringLiteral("bela")}}).status(), kValid);
    const auto first = post(QStringLiteral("api/login"), {{QStringLiteral("username"), QStringLiteral("bela")}, {QStringLiteral("password"), lastOtp()}});
    ASSERT_EQ(first.status(), kValid);
    // The clock moves only after the temporary sign-in has succeeded, so it is the reset session
    // that runs out here. "whatever" is not bela's password; inside the window that would not have
    // mattered, but afterwards the call is refused.
    now += house::PasswordResets::kWindowSeconds + 1;
    const auto late = post(QStringLiteral("api/change_password"), {{QStringLiteral("auth_token"), first.data().value(QStringLiteral("auth_token")).toString()},
                                                                   {QStringLiteral("current_password"), QStringLiteral("whatever")},
                                                                   {QStringLiteral("new_password"), QStringLiteral("newpass9")},
                                                                   {QStringLiteral("confirm_new_password"), QStringLiteral("newpass9")}});
    EXPECT_EQ(late.status(), kInvalid);
    // Missing the window does not lock the player out, since the old password was never replaced.
    EXPECT_EQ(post(QStringLiteral("api/login"), {{QStringLiteral("username"), QStringLiteral("bela")}, {QStringLiteral("password"), QStringLiteral("oldpass")}}).status(), kValid);
}

// An ordinary session has no waiver, so the current password, the confirmation and the length of
// the new one are each put to the test.
TEST_F(AuthApiTest, ChangePasswordChecksCurrentAndConfirmation)
{
    const QString token = registerUser(QStringLiteral("kiran"), QStringLiteral("9822222222"), QStringLiteral("first1"));
    auto change = [&](const QString& current, const QString& next, const QString& confirm) {
        return post(QStringLiteral("api/change_password"), {{QStringLiteral("auth_token"), token},
                                                            {QStringLiteral("current_password"), current},
                                                            {QStringLiteral("new_password"), next},
                                                            {QStringLiteral("confirm_new_password"), confirm}});
    };
    // The three refused calls each break one rule: a wrong current password, a confirmation that
    // differs, and a new password of two characters. None may alter anything, because the fourth
    // call still gives "first1" as the current one.
    EXPECT_EQ(change(QStringLiteral("wrong1"), QStringLiteral("second2"), QStringLiteral("second2")).status(), kInvalid);
    EXPECT_EQ(change(QStringLiteral("first1"), QStringLiteral("second2"), QStringLiteral("second3")).status(), kInvalid);
    EXPECT_EQ(change(QStringLiteral("first1"), QStringLiteral("s2"), QStringLiteral("s2")).status(), kInvalid);
    EXPECT_EQ(change(QStringLiteral("first1"), QStringLiteral("second2"), QStringLiteral("second2")).status(), kValid);
    EXPECT_EQ(post(QStringLiteral("api/login"), {{QStringLiteral("username"), QStringLiteral("kiran")}, {QStringLiteral("password"), QStringLiteral("first1")}}).status(), kInvalid);
    EXPECT_EQ(post(QStringLiteral("api/login"), {{QStringLiteral("username"), QStringLiteral("kiran")}, {QStringLiteral("password"), QStringLiteral("second2")}}).status(), kValid);
}
