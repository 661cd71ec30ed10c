// The sign-in screens through the real window against the house, with the mouse and
// keyboard alone: the mobile number and the texted code (a wrong code first), a new
// account, a password sign-in whose account has no verified number (its own number gets
// the code), forgot password with the texted temporary password, and the try limit.
#include "foundation/StoredSettingsManager.h"
#include "screens/account/LoginView.h"
#include "platform/google/DesktopGoogleSignIn.h"
#include "screens/account/GoogleLogin.h"
#include "screens/account/ProfilePanelView.h"
#include "screens/account/ResetPasswordPanelView.h"
#include "screens/account/UpdateUsernamePopUp.h"
#include "screens/account/VerificationPopUpview.h"
#include "shell/PictureCache.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <limits>
#include "tests/e2e/SignInRun.h"

#include <QProcess>

using namespace rummy;

namespace {

using SignInScreens = test::SignInRun;

// Starts on the sign-in screen that SetUp leaves showing, and goes mobile number, texted code,
// lobby. One wrong code comes first, to show that a refusal neither closes the pop-up nor stores a
// token, and that the same texted code still works afterwards.
TEST_F(SignInScreens, AMobileNumberAndTheTextedCodeSignIn)
{
    shoot(QStringLiteral("signin-mobile.png"));
    ASSERT_TRUE(type("mobileNumberField", "98 7654-3210"));
    EXPECT_EQ(test::findItem(view.get(), "mobileNumberField")->property("text").toString(), "98 7654-3210")
        << "the field keeps what was typed";
    ASSERT_TRUE(click("loginBtn"));
    ASSERT_TRUE(popUpShown()) << why();
    // The spaces and dashes are gone by the time the number is used: "98 7654-3210" in the field
    // becomes 9876543210 behind the +91, while the field's own text stays untouched.
    EXPECT_EQ(shown("verificationMessage"), "OTP sent to +91 9876543210");
    shoot(QStringLiteral("signin-verification.png"));

    const QString code = lastTextedCode();
    ASSERT_EQ(code.size(), 6);
    // The wrong code must differ from the real one whatever was texted, so 111111 stands in for
    // the one case where the real code is 000000.
    const QString wrong = code == "000000" ? "111111" : "000000";
    ASSERT_TRUE(type("OTPField", wrong)); // the sixth digit submits
    EXPECT_EQ(takeAlert(), "The OTP you entered is incorrect.");
    EXPECT_TRUE(ui().isScreenShowing(Screens::verificationPopUpView)) << "the pop-up stays for another try";
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());

    ASSERT_TRUE(type("OTPField", code));
    ASSERT_TRUE(inLobby()) << why();
    // This road reaches the lobby with no message, unlike the code after a registration or a
    // password sign-in, which raises "Mobile number verified." and has to be taken first.
    EXPECT_FALSE(ui().isAlertShowing());
}

// Follows one account from the registration form through the code and the lobby to its name and
// avatar, then reads the result back over the web API. The steps depend on each other: the name
// pop-up is met only after the code has signed the account in.
TEST_F(SignInScreens, ANewAccountIsRegisteredFromTheScreen)
{
    ASSERT_TRUE(click("registerLink"));
    // Waits for the new screen to show and the old one to be gone, since for a while both can
    // count as showing; the clicks and typing that follow are meant for the new screen alone.
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::registerView) && !ui().isScreenShowing(Screens::loginView); }))
        << why();
    frames.advance(0.5);
    ASSERT_TRUE(type("registerUsernameField", "meera_k"));
    ASSERT_TRUE(type("registerMobileField", "9811122233"));
    ASSERT_TRUE(type("registerPasswordField", "secret12"));
    shoot(QStringLiteral("signin-register.png"));
    ASSERT_TRUE(click("registerBtn"));
    EXPECT_EQ(takeAlert(), "Registration successful. Please verify your mobile number.");
    // The code goes to the number just registered, and the pop-up says so.
    ASSERT_TRUE(popUpShown()) << why();
    EXPECT_EQ(shown("verificationMessage"), "OTP sent to +91 9811122233");
    EXPECT_EQ(lastTextedTo(), "9811122233");
    // Registering alone must not sign the client in: no token is stored until the code below is
    // accepted.
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    ASSERT_TRUE(type("OTPField", lastTextedCode()));
    EXPECT_EQ(takeAlert(), "Mobile number verified.");
    ASSERT_TRUE(inLobby()) << why();

    // The new account meets the name-and-avatar pop-up, the first avatar on.
    UpdateUsernamePopUp& popUp = session->usernamePopUp();
    // Two avatars are the least this test can work with, because it picks the second one, avatar1,
    // and later reads AvatarOptions()[1].
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::usernameupdateView) && popUp.AvatarOptions().size() >= 2; }))
        << why();
    EXPECT_EQ(popUp.selectedAvatar(), 0);
    EXPECT_FALSE(popUp.cancelVisible()) << "after a sign-up there is no cancelling";
    // Grabbing the window on every pass makes the scene render while the pictures come in; the
    // wait ends once at least two of them are there.
    ASSERT_TRUE(pump([&] { return view->grabWindow().pixel(1, 1) != 0 && popUp.avatarPictures().size() >= 2; }));
    frames.advance(0.5);
    ASSERT_TRUE(click("avatar1"));
    EXPECT_EQ(popUp.selectedAvatar(), 1);
    ASSERT_TRUE(type("UsernameText", "meera_plays"));
    // The pop-up draws over the lobby, a landscape screen: the picture is taken so.
    view->resize(960, 540);
    // The condition is never true, so pump runs its whole 300 and keeps events flowing, where a
    // plain sleep would hold up the arriving pictures.
    pump([] { return false; }, 300); // the pictures arrive
    shoot(QStringLiteral("profile-username-avatar.png"));
    ASSERT_TRUE(click("usernameSubmitBtn"));
    EXPECT_EQ(takeAlert(), "Your user name has been updated.");
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::usernameupdateView); })) << why();

    // With no stored token an empty one is sent, so the test fails on the expectations below and
    // not on reading an empty optional.
    const QJsonObject profile = webCall("api/profile", {"auth_token=" + StoredSettingsManager::GetAuthToken().value_or(QString())});
    EXPECT_EQ(profile["data"]["unique_name"].toString(), "meera_plays");
    // The picked index is turned back into a path: avatar 1 was clicked, so the house must hold
    // the image_path of the second option.
    EXPECT_EQ(profile["data"]["avatar_path"].toString(), popUp.AvatarOptions()[1].image_path);
    EXPECT_EQ(profile["data"]["is_username_updated_on_first_signup"].toString(), "1");
}

// Each round mends one field and submits again, so each message can only come from the next field
// that is still wrong: the date of birth, then the mobile number, then the e-mail. The last round
// has nothing wrong and saves.
TEST_F(SignInScreens, TheProfileChecksItsFieldsInOrderAndSaves)
{
    signInByCode("9877788899");
    view->resize(1280, 720);
    ASSERT_TRUE(profileShown()) << why();
    // The account has chosen no name yet and shows one ending in the last four digits of its
    // number: 9877788899 gives player_8899.
    EXPECT_EQ(shown("usernameText"), "player_8899");
    EXPECT_TRUE(session->profile().mobileVerified());
    ASSERT_TRUE(type("firstName", "Asha"));
    ASSERT_TRUE(type("lastName", "Rao"));
    ASSERT_TRUE(click("femaleToggle"));
    shoot(QStringLiteral("profile-panel.png"));

    // The checks, in their order, each with its message; nothing is sent.
    EXPECT_EQ(session->profile().profiledata()->email, "");
    // The names and the gender are filled in and the e-mail is still empty, yet the message is the
    // general one; the e-mail's own message comes only once the other fields pass.
    ASSERT_TRUE(click("profileUpdateBtn"));
    EXPECT_EQ(takeAlert(), "Please enter a valid information to proceed with the profile update") << "no date of birth";
    ASSERT_TRUE(type("dateOfBirth", "1995-04-12"));
    ASSERT_TRUE(type("mobileNumber", "987778889"));
    ASSERT_TRUE(click("profileUpdateBtn"));
    EXPECT_EQ(takeAlert(), "Please enter a valid information to proceed with the profile update") << "nine digits";
    ASSERT_TRUE(type("mobileNumber", "9877788899"));
    ASSERT_TRUE(type("emailAddress", "asha@example"));
    ASSERT_TRUE(click("profileUpdateBtn"));
    EXPECT_EQ(takeAlert(), "Please enter a valid email address to proceed with the profile update");

    // Saved: the profile and, the e-mail having changed, the e-mail too.
    ASSERT_TRUE(type("emailAddress", "asha@example.com"));
    ASSERT_TRUE(click("profileUpdateBtn"));
    // Only the presence of an alert is checked here, not its words; "(no alert)" is the text that
    // would mean none came.
    EXPECT_NE(takeAlert(), "(no alert)");
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::profilePanelView); })) << why();
    // Reads the profile from the house and not from the panel, so the values are known to have
    // been stored and not just kept on the screen.
    const QJsonObject profile = webCall("api/profile", {"auth_token=" + StoredSettingsManager::GetAuthToken().value_or(QString())});
    EXPECT_EQ(profile["data"]["first_name"].toString(), "Asha");
    EXPECT_EQ(profile["data"]["gender"].toString(), "Female");
    EXPECT_EQ(profile["data"]["date_of_birth"].toString(), "1995-04-12");
}

// Changes the password from inside a signed-in session, first with a wrong current password and
// then with the right one, and proves the change with a fresh login over the web API.
TEST_F(SignInScreens, ThePasswordIsChangedFromTheProfile)
{
    // The account is made without a verified number, so the password sign-in below stops at the
    // code pop-up before it reaches the lobby.
    registerElsewhere("deepa_m", "9888899900", "first123");
    passwordSignIn("deepa_m", "first123");
    ASSERT_TRUE(popUpShown()) << why();
    ASSERT_TRUE(type("OTPField", lastTextedCode()));
    EXPECT_EQ(takeAlert(), "Mobile number verified.");
    ASSERT_TRUE(inLobby()) << why();
    // Until a name is chosen the pop-up comes back with every profile fetch.
    nameNewAccount("deepa_m");
    view->resize(1280, 720);
    ASSERT_TRUE(profileShown()) << why();
    ASSERT_TRUE(click("changePasswordLink"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::changePasswordPanelView); }));
    frames.advance(0.5);
    ASSERT_TRUE(type("currentPasswordField", "wrong999"));
    ASSERT_TRUE(type("newPasswordField", "second123"));
    ASSERT_TRUE(type("confirmPasswordField", "second123"));
    shoot(QStringLiteral("profile-change-password.png"));
    ASSERT_TRUE(click("confirmBtn"));
    EXPECT_EQ(takeAlert(), "The current password is incorrect.");
    EXPECT_TRUE(ui().isScreenShowing(Screens::changePasswordPanelView));
    // Only the current password is typed again. The second submit succeeds only if the panel kept
    // both new-password fields after the refusal.
    ASSERT_TRUE(type("currentPasswordField", "first123"));
    ASSERT_TRUE(click("confirmBtn"));
    EXPECT_EQ(takeAlert(), "Your password has been changed.");
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::changePasswordPanelView); }));
    // A login from outside the client shows that the house itself now takes the new password.
    const QJsonObject login = webCall("api/login", {"username=deepa_m", "password=second123"});
    EXPECT_EQ(login["status"].toString(), "valid");
}

// Plays the whole round trip by hand: the app opens a page, the form is posted as a browser would,
// and the redirect brings the answer to the app's listener. A new Google account has no number, so
// the trip must end in the pop-up asking for one, with no token stored.
TEST_F(SignInScreens, GoogleSignInThroughTheHouseAsksANewAccountForItsNumber)
{
    // The cast gives null if the session runs another Google layer, and the assert then stops the
    // test before openBrowser is touched.
    auto* desktop = dynamic_cast<DesktopGoogleSignIn*>(&session->googleLayer());
    ASSERT_TRUE(desktop);
    QUrl page;
    // Replaces the opener set in SetUp, so the address lands in the local page and chooserPage
    // stays empty. Returning true tells the app that a browser did open.
    desktop->openBrowser = [&](const QUrl& url) {
        page = url;
        return true;
    };
    shoot(QStringLiteral("signin-mobile.png"));
    ASSERT_TRUE(click("gmailLoginBtn"));
    ASSERT_TRUE(pump([&] { return page.isValid(); })) << why();
    EXPECT_EQ(session->google().statusText(), "\nCalling SignIn");

    // The test plays the browser: the chooser, its form, then back to the app's listener.
    const DeploymentSettings s = house.clientSettings();
    auto curl = [&](const QStringList& args) {
        QProcess p;
        p.start("curl", QStringList{"-s", "--cacert", s.caFile} + args);
        // The app's own listener answers in this process: keep its events flowing.
        pump([&] { return p.state() == QProcess::NotRunning; }, 15000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    // The chooser is a plain loopback page: a browser opens it without a certificate warning.
    EXPECT_EQ(page.scheme(), "http");
    EXPECT_EQ(page.host(), "127.0.0.1");
    EXPECT_TRUE(curl({page.toString(QUrl::FullyEncoded)}).contains("Choose an account"));
    // Resolving an absolute path keeps the scheme, host and port of the page and drops its path
    // and query; the query's values are sent again as form fields below.
    const QString action = page.resolved(QUrl(QStringLiteral("/oauth/authorize"))).toString();
    // The body is thrown away and curl prints only the address it is redirected to. It does not
    // follow the redirect by itself, so the test can check that address before calling it.
    QStringList form{"-o", "/dev/null", "-w", "%{redirect_url}", "-X", "POST", action};
    // The items are fully decoded first because --data-urlencode encodes the part after the "="
    // again; passing them on still encoded would encode them twice.
    for (const auto& [key, value] : QUrlQuery(page).queryItems(QUrl::FullyDecoded))
        form << "--data-urlencode" << key + "=" + value;
    form << "--data-urlencode" << "email=asha.g@example.com" << "--data-urlencode" << "name=Asha G";
    const QString back = curl(form);
    // Without a redirect curl prints an empty string, so this stops the test here with the text in
    // hand, before a pointless call to the listener.
    ASSERT_TRUE(back.startsWith("http://127.0.0.1:")) << back.toStdString();
    // This request is what hands the answer to the app; its reply page is of no interest.
    curl({back});

    ASSERT_TRUE(pump([&] { return session->verification().showing() && session->verification().asksForNumber(); })) << why();
    EXPECT_TRUE(session->verification().isGoogleSignIn());
    EXPECT_TRUE(session->google().statusText().endsWith("\nWelcome: Asha G!")) << session->google().statusText().toStdString();
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken()) << "the token waits for a verified number";
}

// The opener reports failure by returning false, and the sign-in must end on that answer without
// waiting for a listener that nobody will call.
TEST_F(SignInScreens, GoogleSignInWithNoBrowserToOpenFailsAtOnce)
{
    auto* desktop = dynamic_cast<DesktopGoogleSignIn*>(&session->googleLayer());
    ASSERT_TRUE(desktop);
    int opened = 0;
    desktop->openBrowser = [&](const QUrl&) {
        ++opened;
        return false;
    };
    ASSERT_TRUE(click("gmailLoginBtn"));
    ASSERT_TRUE(pump([&] { return session->google().statusText().contains("NO_BROWSER"); })) << why();
    // A single call shows that the app does not try the browser again after a refusal.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(session->google().statusText().endsWith("\nGot Error: NO_BROWSER no web browser could be opened"))
        << session->google().statusText().toStdString();
    EXPECT_FALSE(session->verification().showing());
    frames.advance(0.2);
    // The screen gets a shorter wording than the status text: the code NO_BROWSER stays in the
    // status line and only the readable message is shown.
    EXPECT_EQ(shown("googleProblem"), "Google sign-in failed: no web browser could be opened") << "one line on the screen";
}

// Drives the status text directly, with no browser or house involved: first the limit on lines,
// then the line that each kind of unsuccessful result adds.
TEST_F(SignInScreens, GoogleStatusLinesKeepTheLastFive)
{
    GoogleLogin& google = session->google();
    for (int i = 1; i <= 7; ++i)
        google.AddStatusText(QStringLiteral("line %1").arg(i));
    // Every line carries its own leading newline, so the text starts with one. Of seven lines
    // added, 1 and 2 have been dropped and 3 to 7 remain in order.
    EXPECT_EQ(google.statusText(), "\nline 3\nline 4\nline 5\nline 6\nline 7");
    GoogleResult failed;
    failed.statusCode = QStringLiteral("DEVELOPER_ERROR");
    failed.message = QStringLiteral("bad client");
    google.onResult(failed);
    EXPECT_TRUE(google.statusText().endsWith("\nGot Error: DEVELOPER_ERROR bad client"));
    google.onResult(GoogleResult{GoogleResult::Kind::Cancelled, {}, {}, {}, {}, {}});
    EXPECT_TRUE(google.statusText().endsWith("\nCanceled"));
    EXPECT_FALSE(ui().isAlertShowing()) << "a failed or cancelled Google sign-in only writes its status line";
}

// Checks the arrows' arithmetic on pop-ups built by hand. The position runs from 0 to 1 and is
// held inside that range, even when the step is infinite.
TEST_F(SignInScreens, TheAvatarStripStepsByHalfItsLength)
{
    struct Case {
        int avatars;
        double step;
        QList<double> rights; // the positions after each right arrow
    };
    // With five avatars the step is 0.5, so three right arrows give 0.5, 1.0 and again 1.0, held
    // at the end. With one avatar the step is infinite, and the first arrow already lands on 1.0.
    const Case cases[] = {{5, 0.5, {0.5, 1.0, 1.0}}, {1, std::numeric_limits<double>::infinity(), {1.0, 1.0}}};
    for (const Case& c : cases) {
        // Each case gets its own pop-up, so the scroll position starts at 0 and nothing carries
        // over from the case before.
        UpdateUsernamePopUp fresh(frames.loop, client().api(), ui(), *new PictureCache(frames.loop, client().api(), &ui()));
        QList<AvatarModel> list;
        for (int i = 0; i < c.avatars; ++i)
            list.append(AvatarModel{QString::number(i), {}, QStringLiteral("avatars/a%1.png").arg(i), {}});
        fresh.buildStrip(list);
        EXPECT_EQ(fresh.ScrollAmount(), c.step) << c.avatars;
        EXPECT_EQ(fresh.selectedAvatar(), 0);
        for (double expected : c.rights) {
            fresh.RightArrow();
            EXPECT_DOUBLE_EQ(fresh.horizontalScroll(), expected) << c.avatars;
        }
        fresh.LeftArrow();
        // One step left from the end at 1.0: five avatars give 1.0 - 0.5 = 0.5, and the infinite
        // step is held at 0.0.
        EXPECT_DOUBLE_EQ(fresh.horizontalScroll(), c.avatars == 5 ? 0.5 : 0.0) << c.avatars;
    }
}

// The number typed differs from the taken account's, 9833344455 against 9822233344, so the user
// name is the only thing the house can refuse.
TEST_F(SignInScreens, ARefusedRegistrationKeepsWhatWasTyped)
{
    registerElsewhere("taken_name", "9822233344", "secret12");
    ASSERT_TRUE(click("registerLink"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::registerView); }));
    frames.advance(0.5);
    ASSERT_TRUE(type("registerUsernameField", "taken_name"));
    ASSERT_TRUE(type("registerMobileField", "9833344455"));
    ASSERT_TRUE(type("registerPasswordField", "secret12"));
    ASSERT_TRUE(click("registerBtn"));
    EXPECT_EQ(takeAlert(), "This user name is already taken.");
    EXPECT_TRUE(ui().isScreenShowing(Screens::registerView));
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    QQuickItem* mobile = test::findItem(view.get(), "registerMobileField");
    ASSERT_TRUE(mobile);
    EXPECT_EQ(mobile->property("text").toString(), "9833344455") << "kept as typed";
    // And back to sign-in.
    ASSERT_TRUE(click("backToLoginLink"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::registerView); }));
}

// The account comes from registerElsewhere, which leaves its number unverified. The right password
// is therefore not enough: the client must text the number the house already holds, without asking
// the player for it.
TEST_F(SignInScreens, APasswordSignInWithoutAVerifiedNumberTextsItsOwnNumber)
{
    registerElsewhere("arjun_p", "9844455566", "secret12");
    passwordSignIn("arjun_p", "secret12");
    ASSERT_TRUE(popUpShown()) << why();
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken()) << "the token waits for the verified number";
    EXPECT_FALSE(session->verification().asksForNumber()) << "the account's number is known";
    EXPECT_EQ(shown("verificationMessage"), "OTP sent to +91 9844455566");
    EXPECT_EQ(lastTextedTo(), "9844455566");
    shoot(QStringLiteral("signin-verify-number.png"));
    ASSERT_TRUE(type("OTPField", lastTextedCode()));
    EXPECT_EQ(takeAlert(), "Mobile number verified.");
    ASSERT_TRUE(inLobby()) << why();
}

// An account registered before, whose number was never verified, is verified from the
// registration screen: the typed number gets a code and the code signs that account in.
TEST_F(SignInScreens, TheRegistrationScreenVerifiesTheNumberOfAnAccountMadeBefore)
{
    registerElsewhere("sana_v", "9877788899", "secret12");
    ASSERT_TRUE(click("registerLink"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::registerView) && !ui().isScreenShowing(Screens::loginView); }))
        << why();
    frames.advance(0.5);
    ASSERT_TRUE(type("registerMobileField", "98777 88899"));
    ASSERT_TRUE(click("registerVerifyLink"));
    ASSERT_TRUE(popUpShown()) << why();
    ASSERT_TRUE(session->verification().asksForNumber());
    // The pop-up holds the number exactly as typed, space included; it still reaches the account
    // registered as 9877788899, as the profile read at the end shows.
    EXPECT_EQ(session->verification().mobileNumber(), "98777 88899") << "the typed number comes along";
    ASSERT_TRUE(click("sendCodeBtn"));
    // asksForNumber turns false once the pop-up has moved on from the number to the code; the
    // loader must be gone too before the code is typed.
    ASSERT_TRUE(pump([&] { return !session->verification().asksForNumber() && !ui().isLoaderShowing(); })) << why();
    EXPECT_FALSE(ui().isAlertShowing());
    ASSERT_TRUE(type("OTPField", lastTextedCode()));
    ASSERT_TRUE(inLobby()) << why();
    const QJsonObject profile = webCall("api/profile", {"auth_token=" + StoredSettingsManager::GetAuthToken().value_or(QString())});
    // The name shows that the code signed in the account made before and did not create another
    // one for the same number.
    EXPECT_EQ(profile["data"]["unique_name"].toString(), "sana_v");
    EXPECT_EQ(profile["data"]["mobile_verified"].toString(), "1");
}

// Goes through the whole recovery: the temporary password is texted, signs in only as far as the
// new-password panel, and the token is stored after the new password is accepted. At the end the
// new password is the only one of the three that works.
TEST_F(SignInScreens, AForgottenPasswordIsReplacedThroughTheTextedOne)
{
    registerElsewhere("kiran_r", "9855566677", "oldpass1");
    ASSERT_TRUE(click("passwordRoadLink"));
    ASSERT_TRUE(click("forgotPasswordLink"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::forgotPasswordView); }));
    frames.advance(0.5);
    ASSERT_TRUE(type("forgotUsernameField", "kiran_r"));
    shoot(QStringLiteral("signin-forgot-password.png"));
    ASSERT_TRUE(click("forgotSubmitBtn"));
    EXPECT_EQ(takeAlert(),
              "If this account exists, a temporary password has been sent to its registered mobile number.");
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::forgotPasswordView); }));
    // The temporary password is the last text sent, so the code helper reads it; it has six
    // characters, like a code.
    const QString temporary = lastTextedCode();
    ASSERT_EQ(temporary.size(), 6);
    // The helper clicks the password link only if that road is not already on, so it can be called
    // whichever way the sign-in screen was left.
    passwordSignIn("kiran_r", temporary);
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::resetPasswordPanelView) && !ui().isLoaderShowing(); }))
        << "signed in with the temporary password: " << why();
    frames.advance(0.5);
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken()) << "the sign-in waits for the new password";
    shoot(QStringLiteral("signin-new-password.png"));
    ASSERT_TRUE(type("resetNewPasswordField", "newpass9"));
    ASSERT_TRUE(type("resetConfirmPasswordField", "newpass8"));
    ASSERT_TRUE(click("resetPasswordBtn"));
    EXPECT_EQ(takeAlert(), "The new passwords do not match.");
    EXPECT_TRUE(ui().isScreenShowing(Screens::resetPasswordPanelView));
    // Only the confirmation is corrected, so the first field must have kept "newpass9" through the
    // mismatch for this submit to pass.
    ASSERT_TRUE(type("resetConfirmPasswordField", "newpass9"));
    ASSERT_TRUE(click("resetPasswordBtn"));
    EXPECT_EQ(takeAlert(), "Your password has been changed.");
    ASSERT_TRUE(inLobby()) << why();
    EXPECT_EQ(webCall("api/login", {"username=kiran_r", "password=newpass9"})["status"].toString(), "valid");
    EXPECT_EQ(webCall("api/login", {"username=kiran_r", "password=" + temporary})["status"].toString(), "invalid")
        << "the temporary password is spent";
    EXPECT_EQ(webCall("api/login", {"username=kiran_r", "password=oldpass1"})["status"].toString(), "invalid");
}

// The recovery guide walks from the forgot-password screen to the sign-in, step by step,
// sending nothing; the temporary password it describes then signs in.
TEST_F(SignInScreens, TheRecoveryGuideLeadsBackToThePasswordSignIn)
{
    registerElsewhere("nila_t", "9800011122", "oldpass1");
    ASSERT_TRUE(click("passwordRoadLink"));
    ASSERT_TRUE(click("forgotPasswordLink"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::forgotPasswordView); }));
    frames.advance(0.5);
    ASSERT_TRUE(type("forgotUsernameField", "nila_t"));
    ASSERT_TRUE(click("forgotSubmitBtn"));
    // The alert's words are checked in the test above; here it is only taken so that it does not
    // stay over the screens that follow.
    takeAlert();
    // Kept now for two uses: comparing with the last text after the guide, and signing in at the
    // end.
    const QString temporary = lastTextedCode();
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::forgotPasswordView); }));
    ASSERT_TRUE(click("forgotPasswordLink")); // back for the guide
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::forgotPasswordView); }));
    frames.advance(0.5);
    ASSERT_TRUE(click("forgotGuideLink"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::forgetPasswordOTPView)
                                  && !ui().isScreenShowing(Screens::forgotPasswordView); }))
        << why();
    frames.advance(0.5);
    shoot(QStringLiteral("signin-recovery-code.png"));
    ASSERT_TRUE(click("recoveryNextBtn"));
    // The guide's last page is the same screen that later takes the new password; here it only
    // explains, and its button leads back to the sign-in.
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::resetPasswordPanelView)
                                  && !ui().isScreenShowing(Screens::forgetPasswordOTPView); }))
        << why();
    frames.advance(0.5);
    shoot(QStringLiteral("signin-recovery-reset.png"));
    ASSERT_TRUE(click("recoveryDoneBtn"));
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::resetPasswordPanelView); })) << why();
    EXPECT_FALSE(ui().isLoaderShowing());
    EXPECT_FALSE(ui().isAlertShowing());
    EXPECT_EQ(lastTextedCode(), temporary) << "the guide sends nothing";
    ASSERT_TRUE(ui().isScreenShowing(Screens::loginView));
    passwordSignIn("nila_t", temporary);
    // Seeing the panel is not enough, as the guide showed it too. settingPassword() tells that
    // this time it is open to set a password for a real sign-in.
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::resetPasswordPanelView)
                                  && session->resetPassword().settingPassword(); }))
        << "signed in with the temporary password: " << why();
}

// Six different wrong passwords, wrong0 to wrong5, bring the account to its limit. The right one
// is then refused as well, which shows that the limit is applied before a correct password can
// help.
TEST_F(SignInScreens, WrongPasswordsMeetTheTryLimitWithTheWait)
{
    registerElsewhere("ravi_s", "9866677788", "right123");
    QString last;
    for (int i = 0; i < 6; ++i) {
        passwordSignIn("ravi_s", "wrong" + QString::number(i));
        last = takeAlert();
    }
    // Only the start of the message is compared, because the wait named after it can vary. Just
    // the sixth answer is looked at, so the limit may set in at any try up to that one.
    EXPECT_TRUE(last.startsWith("Too many attempts. Please try again in ")) << last.toStdString();
    passwordSignIn("ravi_s", "right123");
    EXPECT_TRUE(takeAlert().startsWith("Too many attempts.")) << "even the right password waits";
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    EXPECT_EQ(session->login().password(), "right123") << "what was typed stays";
}

// The pop-up is opened directly, with no sign-in behind it and so no number. Both buttons must
// then do nothing visible: no loader, no alert.
TEST_F(SignInScreens, SubmitAndResendWithoutANumberSendNothing)
{
    ui().showScreen(Screens::verificationPopUpView);
    frames.advance(0.5);
    ASSERT_TRUE(click("resendOTP"));
    ASSERT_TRUE(click("submitBtn"));
    // Gives a loader or an alert time to appear, so that the two checks below do not pass merely
    // by looking too early.
    frames.advance(0.5);
    EXPECT_FALSE(ui().isLoaderShowing());
    EXPECT_FALSE(ui().isAlertShowing());
    // Opening it again empties the code field.
    session->verification().setOtp("12");
    ASSERT_TRUE(click("verificationCloseBtn"));
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::verificationPopUpView); }));
    ui().showScreen(Screens::verificationPopUpView);
    // Read straight after showScreen with no pump between, so the "12" left from before must be
    // cleared by the opening itself and not by a later event.
    EXPECT_EQ(session->verification().otp(), "");
}

} // namespace
