// The sign-in calls: fields, loaders, token handling and the lobby hand-over.
#include "WebApiFixture.h"

namespace rummy::test {
namespace {

// Plays the sign-in calls against canned server replies and checks the forms sent, the token kept
// and what the screens were told. A token lives in one of two places: in StoredSettingsManager
// once the sign-in is complete, or held by the api, readable through verificationToken(), while a
// number still has to be verified or a new password chosen. The lobby hand-over belongs to the
// first state only. CacheMemory::MobileNumber ties the calls together: the call that sends a code
// leaves the number there, and VerifyOTP reads it back. Tests with two stages depend on that
// order.
class SignInTest : public WebApiTest
{
protected:
    void SetUp() override
    {
        WebApiTest::SetUp();
        // A completed sign-in goes on to fetch the profile, so the route is set for all tests
        // here. The base SetUp has to run before the server is given any route.
        server.route("api/profile", R"({"status":"valid","data":{"is_username_updated_on_first_signup":"1"}})");
    }

    // The arguments are pasted into the JSON unescaped, so they must not contain quotes or
    // backslashes. The flag is the string "1" or "0", not a JSON boolean; "0" gives the reply that
    // makes a sign-in hold its token. The data has no mobile_number, so a test that needs one
    // writes its reply out by hand.
    static QByteArray userReply(const char* status, const char* message, const char* token, const char* verified = "1")
    {
        return QByteArray(R"({"status":")") + status + R"(","message":")" + message +
               R"(","data":{"auth_token":")" + token + R"(","mobile_verified":")" + verified + R"("}})";
    }

    // Tells whether a sign-in went past the login reply: one fetch after a completed login, none
    // when the token was empty.
    int profileFetches() const { return int(server.requestsTo("/api/profile").size()); }
};

TEST_F(SignInTest, VerifiedLoginStoresTokenAndHandsOver)
{
    server.route("api/login", userReply("valid", "Welcome", "tok-A"));
    // FAIL() returns from the lambda only. The test is marked as failed but the lines below still
    // run.
    ASSERT_TRUE(runAll(api->Login(QStringLiteral("ravi"), QStringLiteral("pw"), [] { FAIL() << "verify"; })));
    EXPECT_EQ(StoredSettingsManager::GetAuthToken(), QStringLiteral("tok-A"));
    EXPECT_EQ(popUp.texts, QStringList{QStringLiteral("Welcome")});
    EXPECT_EQ(screenManager.lobbyHandOvers, 1);
    EXPECT_EQ(profileFetches(), 1);
    // The profile request has to carry the token that just arrived, so the token must be in place
    // before the fetch is built.
    EXPECT_EQ(server.requestsTo("/api/profile").first().formValue(QStringLiteral("auth_token")), QStringLiteral("tok-A"));
    EXPECT_TRUE(ui.alerts.isEmpty());
    const auto login = server.requestsTo("/api/login").first();
    // The list comparison also fixes the order of the fields, not just their presence.
    EXPECT_EQ(login.formNames(), (QStringList{QStringLiteral("username"), QStringLiteral("password")}));
}

TEST_F(SignInTest, UnverifiedLoginHoldsTheTokenUntilTheNumberIsVerified)
{
    server.route("api/login", userReply("valid", "Verify your number", "tok-U", "0"));
    int verifyCalls = 0;
    ASSERT_TRUE(runAll(api->Login(QStringLiteral("ravi"), QStringLiteral("pw"), [&] { ++verifyCalls; })));
    // The login reply names no mobile number, so there is nowhere to text a code and the caller's
    // callback is run to ask for one. When the reply does name a number the callback stays silent,
    // as AnUnverifiedAccountGetsItsCodeOnItsOwnNumber shows.
    EXPECT_EQ(verifyCalls, 1);
    EXPECT_TRUE(ui.alerts.isEmpty());
    EXPECT_EQ(screenManager.lobbyHandOvers, 0);
    // Not stored, so a restart cannot skip the verification; the OTP calls still use it.
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    EXPECT_EQ(api->verificationToken(), QStringLiteral("tok-U"));

    server.route("api/login/send_verification_otp", R"({"status":"valid","message":"OTP sent"})");
    // The number passed here is the one the later VerifyOTP form carries. The empty second
    // argument shows that the text callback is optional.
    ASSERT_TRUE(run(api->SendOTP(QStringLiteral("9876543210"), {})));
    EXPECT_EQ(server.requestsTo("/api/login/send_verification_otp").first().formValue(QStringLiteral("auth_token")),
              QStringLiteral("tok-U"));

    // This reply brings a token of its own, "other". The checks below expect tok-U to be stored,
    // so the held token wins over the one in the verification reply.
    server.route("api/login/verification_otp", R"({"status":"valid","message":"Verified","data":{"auth_token":"other"}})");
    popUp.otp = QStringLiteral("4321");
    // The argument does not reach the form: the code comes from the pop-up (4321) and the number
    // from the earlier SendOTP.
    ASSERT_TRUE(runAll(api->VerifyOTP(QStringLiteral("ignored"))));
    const auto verify = server.requestsTo("/api/login/verification_otp").first();
    EXPECT_EQ(verify.formFields(), (QList<std::pair<QString, QString>>{{QStringLiteral("mobile_number"), QStringLiteral("9876543210")},
                                                                       {QStringLiteral("auth_token"), QStringLiteral("tok-U")},
                                                                       {QStringLiteral("otp_code"), QStringLiteral("4321")}}));
    EXPECT_EQ(StoredSettingsManager::GetAuthToken(), QStringLiteral("tok-U"));
    // Once verified, the token moves rather than being copied: it is stored and the hold is
    // released, so a later call finds no half-finished sign-in.
    EXPECT_FALSE(api->hasPendingToken());
    EXPECT_EQ(screenManager.lobbyHandOvers, 1);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("Verified")});
}

// A "valid" status with a verified number is not enough to complete a sign-in. Without a token
// there is no profile fetch and no lobby, as both depend on it.
TEST_F(SignInTest, EmptyTokenInAValidReplyStoresNothingUsable)
{
    server.route("api/login", userReply("valid", "ok", ""));
    ASSERT_TRUE(runAll(api->Login(QStringLiteral("u"), QStringLiteral("p"), {})));
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    EXPECT_EQ(screenManager.lobbyHandOvers, 0);
    EXPECT_EQ(profileFetches(), 0);
}

TEST_F(SignInTest, RegisterShowsTheMessageAndTextsACodeToTheNewNumber)
{
    server.route("api/register", userReply("valid", "Registered", "tok-R", "0"));
    server.route("api/login/send_verification_otp", R"({"status":"valid","message":"OTP sent to +91 9876543210"})");
    int verifyCalls = 0;
    // The caller supplies the number, so the code can be texted at once and the verify callback
    // has nothing to ask for; its count must stay at 0.
    ASSERT_TRUE(runAll(api->Register(QStringLiteral("ravi"), QStringLiteral("pw"), QStringLiteral("9876543210"),
                                     QString(), [&] { ++verifyCalls; })));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("Registered")});
    // The token waits for the code: no lobby yet, nothing stored.
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    EXPECT_EQ(api->verificationToken(), QStringLiteral("tok-R"));
    EXPECT_EQ(screenManager.lobbyHandOvers, 0);
    EXPECT_EQ(verifyCalls, 0);
    const auto r = server.requestsTo("/api/register").first();
    // The referral code was given as an empty string and goes out as a single blank; the field is
    // never left out of this form.
    EXPECT_EQ(r.formFields(), (QList<std::pair<QString, QString>>{{QStringLiteral("username"), QStringLiteral("ravi")},
                                                                  {QStringLiteral("mobile_number"), QStringLiteral("9876543210")},
                                                                  {QStringLiteral("password"), QStringLiteral("pw")},
                                                                  {QStringLiteral("refer_code"), QStringLiteral(" ")}}));
    const auto otp = server.requestsTo("/api/login/send_verification_otp");
    // Exactly one code may be texted per registration. The assertion also guards first(), which
    // needs a non-empty list.
    ASSERT_EQ(otp.size(), 1);
    // The token comes first here, whereas the verification form puts the mobile number first. Both
    // orders are checked as they stand.
    EXPECT_EQ(otp.first().formFields(), (QList<std::pair<QString, QString>>{{QStringLiteral("auth_token"), QStringLiteral("tok-R")},
                                                                            {QStringLiteral("mobile_number"), QStringLiteral("9876543210")}}));
    EXPECT_EQ(popUp.texts.last(), QStringLiteral("OTP sent to +91 9876543210"));
    EXPECT_EQ(CacheMemory::MobileNumber, QStringLiteral("9876543210")) << "a resend goes there too";
    EXPECT_TRUE(ui.isScreenShowing(Screens::verificationPopUpView));
}

// A password sign-in of an account whose number is not verified texts the account's own
// number; when the house refuses to, the pop-up asks for a number instead.
TEST_F(SignInTest, AnUnverifiedAccountGetsItsCodeOnItsOwnNumber)
{
    // Written by hand because userReply has no place for mobile_number, the field this test turns
    // on.
    const QByteArray reply = R"({"status":"valid","message":"hi","data":{"auth_token":"tok-U","mobile_verified":"0","mobile_number":"9123456789"}})";
    server.route("api/login", reply);
    CacheMemory::MobileNumber = QStringLiteral("9000000001"); // an earlier road's number
    server.route("api/login/send_verification_otp", R"({"status":"valid","message":"OTP sent to +91 9123456789"})");
    int verifyCalls = 0;
    ASSERT_TRUE(runAll(api->Login(QStringLiteral("ravi"), QStringLiteral("pw"), [&] { ++verifyCalls; })));
    EXPECT_EQ(verifyCalls, 0);
    // Two numbers compete: 9000000001 in the cache and 9123456789 in the reply. The code must go
    // to the account's own, which then replaces the cached one so that a resend follows it.
    EXPECT_EQ(server.requestsTo("/api/login/send_verification_otp").first().formValue(QStringLiteral("mobile_number")),
              QStringLiteral("9123456789"));
    EXPECT_EQ(CacheMemory::MobileNumber, QStringLiteral("9123456789"));
    EXPECT_EQ(popUp.texts.last(), QStringLiteral("OTP sent to +91 9123456789"));
    EXPECT_TRUE(ui.alerts.isEmpty());

    // The same login is run a second time with the text message refused. The alert list was empty
    // up to here, so the single message checked next belongs to this round.
    server.route("api/login/send_verification_otp", R"({"status":"invalid","message":"This mobile number is already registered."})");
    ASSERT_TRUE(runAll(api->Login(QStringLiteral("ravi"), QStringLiteral("pw"), [&] { ++verifyCalls; })));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("This mobile number is already registered.")});
    // The counter is shared by both logins: 0 after the first, where the code went out, and 1
    // after this one.
    EXPECT_EQ(verifyCalls, 1) << "the pop-up asks for a number";
    // The refused number must not linger, or a resend or VerifyOTP would pick it up again. With
    // the cache empty, VerifyOTP sends nothing until another number is given.
    EXPECT_TRUE(CacheMemory::MobileNumber.isEmpty());
    // Only the number is dropped. The token stays held, because the code for the next number is
    // requested with it.
    EXPECT_EQ(api->verificationToken(), QStringLiteral("tok-U"));
}

// A sign-in with a temporary password holds its token until the new password is set;
// the change goes with the held token and the temporary password, then the lobby.
TEST_F(SignInTest, ATemporaryPasswordLeadsToTheNewPasswordFirst)
{
    // The number is already verified, so password_reset alone holds the token back here, and the
    // verify callback must not run.
    server.route("api/login", R"({"status":"valid","message":"Please choose a new password.","data":{"auth_token":"tok-T","mobile_verified":"1","password_reset":"1"}})");
    ASSERT_TRUE(runAll(api->Login(QStringLiteral("ravi"), QStringLiteral("482913"), [] { FAIL() << "verify"; })));
    EXPECT_TRUE(ui.isScreenShowing(Screens::resetPasswordPanelView));
    EXPECT_TRUE(api->hasPendingReset());
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    EXPECT_EQ(screenManager.lobbyHandOvers, 0);

    server.route("api/change_password", R"({"status":"invalid","message":"The new passwords do not match."})");
    // The two entries differ and are still sent; the refusal comes from the server. Nothing is
    // given up on a refusal: the hold and the panel both stay, so the next attempt can reuse the
    // same token.
    ASSERT_TRUE(runAll(api->ResetPassword(QStringLiteral("newpass9"), QStringLiteral("newpass8"))));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("The new passwords do not match.")});
    EXPECT_TRUE(api->hasPendingReset());
    EXPECT_TRUE(ui.isScreenShowing(Screens::resetPasswordPanelView));

    server.route("api/change_password", R"({"status":"valid","message":"Your password has been changed."})");
    ASSERT_TRUE(runAll(api->ResetPassword(QStringLiteral("newpass9"), QStringLiteral("newpass9"))));
    // The log also contains the refused attempt, hence last(). The current password 482913 was
    // typed at Login and is not passed to ResetPassword, so it has to be kept together with the
    // held token until the change succeeds.
    EXPECT_EQ(server.requestsTo("/api/change_password").last().formFields(),
              (QList<std::pair<QString, QString>>{{QStringLiteral("auth_token"), QStringLiteral("tok-T")},
                                                  {QStringLiteral("current_password"), QStringLiteral("482913")},
                                                  {QStringLiteral("new_password"), QStringLiteral("newpass9")},
                                                  {QStringLiteral("confirm_new_password"), QStringLiteral("newpass9")}}));
    // The token is stored only now, after the server accepted the new password. Storing it earlier
    // would let a restart pass over the change.
    EXPECT_EQ(StoredSettingsManager::GetAuthToken(), QStringLiteral("tok-T"));
    EXPECT_FALSE(api->hasPendingReset());
    EXPECT_FALSE(ui.isScreenShowing(Screens::resetPasswordPanelView));
    EXPECT_EQ(screenManager.lobbyHandOvers, 1);
}

// A road begun forgets the sign-in an abandoned one held and the number its code went to.
TEST_F(SignInTest, ANewRoadForgetsTheHeldSignIn)
{
    server.route("api/email_login", userReply("valid", "hi", "tok-H", "0"));
    ASSERT_TRUE(runAll(api->EmailLogin(QStringLiteral("a@b.in"), QStringLiteral("idt"), {})));
    // Set by hand, as the e-mail reply names no number and no code was sent.
    CacheMemory::MobileNumber = QStringLiteral("9000000001");
    // Makes sure there is something to forget; without a held token the EXPECT_FALSE after the
    // guest sign-in would prove nothing.
    ASSERT_TRUE(api->hasPendingToken());
    server.route("api/create_guest_login", userReply("valid", "Guest", "tok-guest"));
    ASSERT_TRUE(runAll(api->LoginAsGuest()));
    EXPECT_FALSE(api->hasPendingToken());
    // Token and number have to go together. A number left behind could be picked up by a VerifyOTP
    // that belongs to the new sign-in.
    EXPECT_TRUE(CacheMemory::MobileNumber.isEmpty());
    EXPECT_EQ(StoredSettingsManager::GetAuthToken(), QStringLiteral("tok-guest"));
}

TEST_F(SignInTest, RegisterReferralCodeIsOneBlankWhenNoneGiven)
{
    // An absent code and an empty one are separate inputs with the same result, one blank. A real
    // code such as FRIEND7 passes through unchanged.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {std::nullopt, QStringLiteral(" ")}, {QString(), QStringLiteral(" ")}, {QStringLiteral("FRIEND7"), QStringLiteral("FRIEND7")}};
    // A refusal keeps the rounds alike: nothing is stored or held between them, and each adds one
    // alert, which makes the three counted after the loop.
    server.route("api/register", R"({"status":"invalid","message":"taken"})");
    for (const auto& [given, sent] : cases) {
        ASSERT_TRUE(run(api->Register(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("1"), given, {})));
        // The log grows with each round, so last() is the request of the current case.
        EXPECT_EQ(server.requests().last().formValue(QStringLiteral("refer_code")), sent);
    }
    EXPECT_EQ(alertMessages().size(), 3);
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
}

TEST_F(SignInTest, EmailLoginSendsTheIdTokenAndNeedsOne)
{
    // A missing ID token, whether absent or empty, ends the call before any request. The call
    // still completes, so run() returns true.
    ASSERT_TRUE(run(api->EmailLogin(QStringLiteral("a@b.in"), std::nullopt, {})));
    ASSERT_TRUE(run(api->EmailLogin(QStringLiteral("a@b.in"), QString(), {})));
    EXPECT_TRUE(server.requests().isEmpty());

    server.route("api/email_login", userReply("valid", "hi", "tok-G", "0"));
    bool verify = false;
    ASSERT_TRUE(runAll(api->EmailLogin(QStringLiteral("a@b.in"), QStringLiteral("idt"), [&] { verify = true; })));
    EXPECT_TRUE(verify);
    EXPECT_TRUE(ui.calls.isEmpty()); // no loader for the e-mail sign-in
    EXPECT_EQ(server.requests().first().formNames(), (QStringList{QStringLiteral("email"), QStringLiteral("id_token")}));
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
}

TEST_F(SignInTest, MobileSignInCachesTheNumberAndShowsThePopUp)
{
    // The reply has two messages. The pop-up shows the one inside data, not the outer one.
    server.route("api/login/with_mobile", R"({"status":"valid","message":"outer","data":{"message":"Code sent to 98..."}})");
    // Starts empty, so a callback that never ran can be told from one that received a blank
    // response.
    std::optional<Response<SubResponse>> got;
    ASSERT_TRUE(run(api->LoginWithMobileNumber(QStringLiteral("9876543210"), [&](const auto& r) { got = r; })));
    EXPECT_EQ(CacheMemory::MobileNumber, QStringLiteral("9876543210"));
    EXPECT_EQ(popUp.texts, QStringList{QStringLiteral("Code sent to 98...")});
    EXPECT_TRUE(ui.isScreenShowing(Screens::verificationPopUpView));
    // The loader has to be the first thing the screen is told, before the number is sent off.
    EXPECT_EQ(ui.calls.first(), QStringLiteral("loader Sending OTP..."));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, QStringLiteral("valid"));
}

// A refusal is both alerted and handed to the callback, so a caller must check the status itself
// and should not alert a second time.
TEST_F(SignInTest, MobileSignInRefusalAlertsAndStillCallsBack)
{
    server.route("api/login/with_mobile", R"({"status":"invalid","message":"Too many attempts"})");
    std::optional<Response<SubResponse>> got;
    ASSERT_TRUE(run(api->LoginWithMobileNumber(QStringLiteral("98"), [&](const auto& r) { got = r; })));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("Too many attempts")});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->message, QStringLiteral("Too many attempts"));
}

// The three calls each lack a number: two are given none, and VerifyOTP looks in CacheMemory,
// which must be empty when this test starts. They stop before the loader is shown, so no caption
// can be left hanging.
TEST_F(SignInTest, ResendBeforeAnyNumberWasCachedSendsNothing)
{
    ASSERT_TRUE(run(api->LoginWithMobileNumber(std::nullopt, {})));
    ASSERT_TRUE(run(api->VerifyMobileNumber(std::nullopt, QStringLiteral("1234"))));
    ASSERT_TRUE(run(api->VerifyOTP(QString())));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(ui.calls.isEmpty());
}

TEST_F(SignInTest, SendOtpWritesItsTextElementAtStartAndOnSuccess)
{
    signedIn();
    server.route("api/login/send_verification_otp", R"({"status":"valid","message":"OTP sent to +91 98xxxxxx10"})");
    QStringList texts;
    ASSERT_TRUE(run(api->SendOTP(QStringLiteral("9876543210"), [&](const QString& t) { texts << t; })));
    // The callback runs twice: first with the bare prefix while the request is under way, then
    // with the server's full sentence, which replaces the prefix rather than being appended to it.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("OTP sent to +91 "), QStringLiteral("OTP sent to +91 98xxxxxx10")}));
    EXPECT_TRUE(ui.isScreenShowing(Screens::verificationPopUpView));
    EXPECT_EQ(server.requests().first().formNames(), (QStringList{QStringLiteral("auth_token"), QStringLiteral("mobile_number")}));
}

TEST_F(SignInTest, VerifyMobileNumberSignsInAndAlertsTransportErrors)
{
    server.route("api/login/verify_mobile_number", userReply("valid", "Verified!", "tok-M"));
    // Unlike VerifyOTP, this call takes both the number and the code as arguments, and the token
    // comes from its reply. That is why the form has no auth_token.
    ASSERT_TRUE(runAll(api->VerifyMobileNumber(QStringLiteral("98"), QStringLiteral("1111"))));
    EXPECT_EQ(StoredSettingsManager::GetAuthToken(), QStringLiteral("tok-M"));
    EXPECT_EQ(popUp.texts, QStringList{QStringLiteral("Verified!")});
    EXPECT_EQ(screenManager.lobbyHandOvers, 1);
    EXPECT_EQ(server.requestsTo("/api/login/verify_mobile_number").first().formNames(),
              (QStringList{QStringLiteral("mobile_number"), QStringLiteral("otp_code")}));

    server.route("api/login/verify_mobile_number", CannedReply{503, "down"});
    // Clears what the successful call may have left, so the count below covers the 503 alone.
    ui.alerts.clear();
    ASSERT_TRUE(run(api->VerifyMobileNumber(QStringLiteral("98"), QStringLiteral("1111"))));
    ASSERT_EQ(ui.alerts.size(), 1);
    // The wording for a transport error is left open; what matters is that the player is told
    // something and the loader is gone.
    EXPECT_FALSE(ui.alerts.first().message.isEmpty());
    EXPECT_FALSE(ui.isLoaderShowing());
}

TEST_F(SignInTest, ForgotAndChangePasswordRunTheActionFirstThenAlert)
{
    signedIn();
    server.route("api/forgot_password", R"({"status":"valid","message":"Mail sent"})");
    server.route("api/change_password", R"({"status":"invalid","message":"Wrong current password"})");
    QStringList order;
    // The callback notes how many alerts exist when it runs. "closed:0" therefore means the action
    // came before its alert; the other order would give "closed:1".
    ASSERT_TRUE(run(api->ForgotPassword(QStringLiteral("ravi"), [&] { order << QStringLiteral("closed:") + QString::number(ui.alerts.size()); })));
    ASSERT_TRUE(run(api->ChangePassword(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"), [&] { order << QStringLiteral("changed"); })));
    // "changed" is missing because the password change was refused: the action runs on success
    // only, while the alert appears either way.
    EXPECT_EQ(order, QStringList{QStringLiteral("closed:0")});
    EXPECT_EQ(alertMessages(), (QStringList{QStringLiteral("Mail sent"), QStringLiteral("Wrong current password")}));
    EXPECT_EQ(server.requestsTo("/api/change_password").first().formNames(),
              (QStringList{QStringLiteral("auth_token"), QStringLiteral("current_password"), QStringLiteral("new_password"),
                           QStringLiteral("confirm_new_password")}));
}

TEST_F(SignInTest, GuestSignInPostsAnEmptyForm)
{
    server.route("api/create_guest_login", userReply("valid", "Guest", "tok-guest"));
    bool cleared = false;
    ASSERT_TRUE(runAll(api->LoginAsGuest([&] { cleared = true; })));
    const auto r = server.requestsTo("/api/create_guest_login").first();
    // A guest has nothing to send, so the form is empty and the client's source travels in a
    // header.
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(r.header("Requesting-Source"), "android-test");
    EXPECT_EQ(StoredSettingsManager::GetAuthToken(), QStringLiteral("tok-guest"));
    EXPECT_TRUE(cleared);
    EXPECT_EQ(screenManager.lobbyHandOvers, 1);
    EXPECT_EQ(ui.calls.first(), QStringLiteral("loader validating"));
}

} // namespace
} // namespace rummy::test

namespace rummy::test {
namespace {

// The verified number of a Google sign-in goes on to the lobby; the pop-up is not shown
// again over it.
TEST_F(SignInTest, VerifyOtpOfAGoogleSignInGoesOnToTheLobby)
{
    // VerifyOTP is called with an empty argument, so the number has to come from the cache and the
    // code from the pop-up.
    CacheMemory::MobileNumber = QStringLiteral("9876543210");
    popUp.otp = QStringLiteral("1234");
    popUp.google = true;
    // The reply has no data and so no token. The sign-in completes with the one signedIn() stored,
    // which must still be tok-G afterwards.
    server.route("api/login/verification_otp", R"({"status":"valid","message":"Number verified"})");
    signedIn(QStringLiteral("tok-G"));
    ASSERT_TRUE(runAll(api->VerifyOTP(QString())));
    EXPECT_EQ(StoredSettingsManager::GetAuthToken(), QStringLiteral("tok-G"));
    EXPECT_EQ(screenManager.lobbyHandOvers, 1);
    EXPECT_FALSE(ui.isScreenShowing(Screens::verificationPopUpView));
}

TEST_F(SignInTest, RefusedVerificationKeepsTheHeldToken)
{
    server.route("api/email_login", userReply("valid", "hi", "tok-H", "0"));
    ASSERT_TRUE(runAll(api->EmailLogin(QStringLiteral("a@b.in"), QStringLiteral("idt"), {})));
    // Without a cached number VerifyOTP would send nothing, and the refusal under test would never
    // arrive.
    CacheMemory::MobileNumber = QStringLiteral("98");
    server.route("api/login/verification_otp", R"({"status":"invalid","message":"Wrong code"})");
    ASSERT_TRUE(runAll(api->VerifyOTP(QString())));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("Wrong code")});
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    // A mistyped code must not cost the player the sign-in: the token stays held for another try,
    // and stays out of the settings until a code is accepted.
    EXPECT_EQ(api->verificationToken(), QStringLiteral("tok-H"));
}

} // namespace
} // namespace rummy::test
