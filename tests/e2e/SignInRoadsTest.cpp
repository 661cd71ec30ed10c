// Every road into the app, from a fresh install (an empty settings file) to the lobby,
// through the real window against the house, with what the player sees on the way: the
// screen, the number the code went to, the name in the lobby header. Then each road
// left half-way (pop-up closed, app sent to the background, another road begun) and
// another road taken to the lobby; and what the mobile field makes of what people type.
// Each journey prints its taps and the time from its first tap to the lobby.
#include "screens/account/GoogleLogin.h"
#include "screens/account/MobileNumberText.h"
#include "screens/account/ProfilePanelView.h"
#include "screens/account/ResetPasswordPanelView.h"
#include "screens/account/UpdateUsernamePopUp.h"
#include "screens/account/VerificationPopUpview.h"
#include "tests/e2e/SignInRun.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

using namespace rummy;

namespace {

class SignInRoads : public test::SignInRun
{
protected:
    // A fresh install: nothing of an account stored.
    void expectFreshInstall()
    {
        EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
        for (const QString& key : store->keys())
            EXPECT_EQ(key, "is_splash_shown") << "only the splash count is stored before any road";
        EXPECT_TRUE(ui().isScreenShowing(Screens::loginView));
    }

    // Just before the journey's first tap.
    void startJourney()
    {
        expectFreshInstall();
        m_tapsAtStart = taps;
        m_clock.start();
    }

    // In the lobby with `name` in its header: the journey's taps and time are printed.
    void reachLobbyAs(const QString& road, const QString& name)
    {
        ASSERT_TRUE(inLobby()) << why();
        ASSERT_TRUE(pump([&] { return headerName() == name; })) << "header " << headerName().toStdString();
        const qint64 ms = m_clock.elapsed();
        const int count = taps - m_tapsAtStart;
        std::printf("[ road     ] %s: %d taps, %lld ms from the first tap to the lobby\n", qPrintable(road), count, ms);
        RecordProperty("taps", count);
        RecordProperty("ms_to_lobby", int(ms));
        // The sign-in screens are gone (their exit ends after the hand-over).
        EXPECT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::verificationPopUpView)
                                      && !ui().isScreenShowing(Screens::loginView)
                                      && !ui().isScreenShowing(Screens::registerView); }))
            << why();
    }

    // A new account is asked its table name: the pop-up comes (once the sign-in
    // screens have left) and takes the name.
    void nameTheNewAccount(const QString& name)
    {
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::usernameupdateView)
                                      && !ui().isScreenShowing(Screens::verificationPopUpView)
                                      && !ui().isScreenShowing(Screens::loginView)
                                      && !ui().isScreenShowing(Screens::registerView); }))
            << why();
        ASSERT_NO_FATAL_FAILURE(nameNewAccount(name));
    }

    QString headerName() { return ui().isScreenShowing(Screens::lobbyView) ? shown("lobbyUsernameText") : QString(); }

    // The code pop-up shows the code field and names where the code went.
    void expectCodeSentTo(const QString& number)
    {
        ASSERT_TRUE(popUpShown()) << why();
        EXPECT_FALSE(session->verification().asksForNumber());
        EXPECT_EQ(shown("verificationMessage"), "OTP sent to +91 " + number);
        EXPECT_EQ(lastTextedTo(), number);
        ASSERT_TRUE(test::findItem(view.get(), "OTPField"));
    }

    void closePopUp()
    {
        ASSERT_TRUE(click("verificationCloseBtn"));
        ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::verificationPopUpView); })) << why();
        frames.advance(0.2);
    }

    // As a phone does: the window goes, the app is suspended, then both come back.
    void toBackgroundAndBack()
    {
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        ASSERT_TRUE(app);
        view->hide();
        emit app->applicationStateChanged(Qt::ApplicationSuspended);
        frames.advance(2.0);
        emit app->applicationStateChanged(Qt::ApplicationActive);
        view->show();
        frames.advance(0.3);
    }

    void openRegistration()
    {
        ASSERT_TRUE(click("registerLink"));
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::registerView) && !ui().isScreenShowing(Screens::loginView); }))
            << why();
        frames.advance(0.5);
    }

    void registerOnScreen(const QString& name, const QString& mobile, const QString& password)
    {
        ASSERT_NO_FATAL_FAILURE(openRegistration());
        ASSERT_TRUE(type("registerUsernameField", name));
        ASSERT_TRUE(type("registerMobileField", mobile));
        ASSERT_TRUE(type("registerPasswordField", password));
        ASSERT_TRUE(click("registerBtn"));
        EXPECT_EQ(takeAlert(), "Registration successful. Please verify your mobile number.");
    }

    void askForCode(const QString& typed)
    {
        if (session->login().passwordRoad())
            ASSERT_TRUE(click("passwordRoadLink"));
        ASSERT_TRUE(type("mobileNumberField", typed));
        ASSERT_TRUE(click("loginBtn"));
    }

    // The code field has the focus once its pop-up shows: the code is typed straight
    // away, no tap into the field.
    void typeTheCode()
    {
        ASSERT_TRUE(pump([&] {
            QQuickItem* field = test::findItem(view.get(), "OTPField");
            return field && field->hasActiveFocus();
        }, 3000)) << "the code field has no focus; focus is on "
                  << (view->activeFocusItem() ? view->activeFocusItem()->objectName().toStdString() : std::string("nothing"));
        draw();
        for (const QChar c : lastTextedCode())
            QTest::keyClick(view.get(), c.toLatin1());
        frames.step();
    }

    // The house's own record of an account: is its number verified?
    QString verifiedOnRecord(const QString& name, const QString& password)
    {
        return dataOf(webCall("api/login", {"username=" + name, "password=" + password}), "mobile_verified");
    }

    static QString dataOf(const QJsonObject& reply, const char* key)
    {
        return reply.value("data").toObject().value(QLatin1String(key)).toString();
    }

    // The house's profile of the account whose token is stored.
    QJsonObject profileNow()
    {
        return webCall("api/profile", {"auth_token=" + StoredSettingsManager::GetAuthToken().value_or(QString())});
    }

    QString storedAccountName()
    {
        return dataOf(profileNow(), "unique_name");
    }

private:
    int m_tapsAtStart = 0;
    QElapsedTimer m_clock;
};

// ---- one journey per road -------------------------------------------------------------

TEST_F(SignInRoads, MobileNumberAndCode)
{
    startJourney();
    ASSERT_NO_FATAL_FAILURE(askForCode("+91 98765 43210"));
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9876543210"));
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    ASSERT_NO_FATAL_FAILURE(typeTheCode());
    ASSERT_TRUE(inLobby()) << why();
    nameTheNewAccount("asha_plays");
    reachLobbyAs("mobile and code", "asha_plays");
}

TEST_F(SignInRoads, PasswordOfAVerifiedAccount)
{
    verifiedAccountElsewhere("ravi_k", "9811100011", "secret12");
    const int texts = int(textsSent().size());
    startJourney();
    passwordSignIn("ravi_k", "secret12");
    reachLobbyAs("password, verified account", "ravi_k");
    EXPECT_EQ(textsSent().size(), texts) << "no code for a verified number";
}

TEST_F(SignInRoads, PasswordOfAnUnverifiedAccountTextsItsOwnNumber)
{
    registerElsewhere("arjun_p", "9844455566", "secret12");
    nameElsewhere("arjun_p");
    startJourney();
    passwordSignIn("arjun_p", "secret12");
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9844455566"));
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken()) << "the token waits for the verified number";
    ASSERT_NO_FATAL_FAILURE(typeTheCode());
    EXPECT_EQ(takeAlert(), "Mobile number verified.");
    reachLobbyAs("password, unverified account", "arjun_p");
    EXPECT_EQ(verifiedOnRecord("arjun_p", "secret12"), "1");
}

TEST_F(SignInRoads, RegistrationThenTheCodeThenTheNameAndAvatar)
{
    startJourney();
    ASSERT_NO_FATAL_FAILURE(registerOnScreen("meera_k", "098111 22233", "secret12"));
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9811122233"));
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    ASSERT_NO_FATAL_FAILURE(typeTheCode());
    EXPECT_EQ(takeAlert(), "Mobile number verified.");
    ASSERT_TRUE(inLobby()) << why();
    nameTheNewAccount("meera_plays");
    reachLobbyAs("registration", "meera_plays");
    EXPECT_EQ(verifiedOnRecord("meera_plays", "secret12"), "1");
}

TEST_F(SignInRoads, ForgotPasswordTheTemporaryOneThenANewPassword)
{
    registerElsewhere("kiran_r", "9855566677", "oldpass1");
    nameElsewhere("kiran_r");
    startJourney();
    ASSERT_TRUE(click("passwordRoadLink"));
    ASSERT_TRUE(click("forgotPasswordLink"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::forgotPasswordView); }));
    frames.advance(0.5);
    ASSERT_TRUE(type("forgotUsernameField", "kiran_r"));
    ASSERT_TRUE(click("forgotSubmitBtn"));
    EXPECT_EQ(takeAlert(), "If this account exists, a temporary password has been sent to its registered mobile number.");
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::forgotPasswordView); }));
    EXPECT_EQ(lastTextedTo(), "9855566677");
    const QString temporary = lastTextedCode();
    passwordSignIn("kiran_r", temporary);
    ASSERT_TRUE(pump([&] { return session->resetPassword().showing() && session->resetPassword().settingPassword(); }))
        << why();
    frames.advance(0.5);
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken()) << "the sign-in waits for the new password";
    ASSERT_TRUE(type("resetNewPasswordField", "newpass9"));
    ASSERT_TRUE(type("resetConfirmPasswordField", "newpass9"));
    ASSERT_TRUE(click("resetPasswordBtn"));
    EXPECT_EQ(takeAlert(), "Your password has been changed.");
    reachLobbyAs("forgot password", "kiran_r");
    EXPECT_EQ(webCall("api/login", {"username=kiran_r", "password=" + temporary})["status"].toString(), "invalid")
        << "spent";
    EXPECT_EQ(verifiedOnRecord("kiran_r", "newpass9"), "1") << "the temporary password proved the number";
}

TEST_F(SignInRoads, GoogleThroughTheHouseChooserThenTheNumberAndItsCode)
{
    startJourney();
    ASSERT_TRUE(click("gmailLoginBtn"));
    ASSERT_TRUE(chooseInBrowser("asha.g@example.com", "Asha G")) << why();
    ASSERT_TRUE(pump([&] { return session->verification().showing() && session->verification().asksForNumber(); })) << why();
    frames.advance(0.5);
    EXPECT_TRUE(shown("googleProblem").isEmpty());
    ASSERT_TRUE(type("verifyMobileField", "98 7000 1122"));
    ASSERT_TRUE(click("sendCodeBtn"));
    ASSERT_TRUE(pump([&] { return !session->verification().asksForNumber() && !ui().isLoaderShowing(); })) << why();
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9870001122"));
    ASSERT_NO_FATAL_FAILURE(typeTheCode());
    EXPECT_EQ(takeAlert(), "Mobile number verified.");
    ASSERT_TRUE(inLobby()) << why();
    nameTheNewAccount("asha_g");
    reachLobbyAs("Google", "asha_g");
}

TEST_F(SignInRoads, Guest)
{
    startJourney();
    ASSERT_TRUE(click("guestBtn"));
    ASSERT_TRUE(inLobby()) << why();
    ASSERT_TRUE(pump([&] { return headerName().startsWith("Guest"); })) << headerName().toStdString();
    reachLobbyAs("guest", headerName());
}

// ---- roads left half-way, then another to the lobby -----------------------------------

// The code pop-up of the mobile road closed; then a password sign-in.
TEST_F(SignInRoads, ACodeLeftUntypedThenThePasswordRoad)
{
    verifiedAccountElsewhere("ravi_k", "9811100011", "secret12");
    ASSERT_NO_FATAL_FAILURE(askForCode("9876543210"));
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9876543210"));
    ASSERT_NO_FATAL_FAILURE(closePopUp());
    passwordSignIn("ravi_k", "secret12");
    ASSERT_TRUE(inLobby()) << why();
    ASSERT_TRUE(pump([&] { return headerName() == "ravi_k"; }));
    EXPECT_EQ(storedAccountName(), "ravi_k");
}

// The mobile road's number was asked for first and left; a registration then texts its
// own number, and Resend goes there too (not to the number cached before).
TEST_F(SignInRoads, AnEarlierRoadsNumberIsNotWhereResendGoes)
{
    ASSERT_NO_FATAL_FAILURE(askForCode("9876543210"));
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9876543210"));
    ASSERT_NO_FATAL_FAILURE(closePopUp());
    ASSERT_NO_FATAL_FAILURE(registerOnScreen("meera_k", "9811122233", "secret12"));
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9811122233"));
    const QString first = lastTextedCode();
    ASSERT_TRUE(click("resendOTP"));
    ASSERT_TRUE(pump([&] { return lastTextedCode() != first && !ui().isLoaderShowing(); })) << why();
    EXPECT_FALSE(ui().isAlertShowing()) << ui().alertPopUp().descriptionText().toStdString();
    EXPECT_EQ(lastTextedTo(), "9811122233");
    EXPECT_EQ(shown("verificationMessage"), "OTP sent to +91 9811122233");
    ASSERT_NO_FATAL_FAILURE(typeTheCode());
    EXPECT_EQ(takeAlert(), "Mobile number verified.");
    ASSERT_TRUE(inLobby()) << why();
    nameTheNewAccount("meera_plays");
    EXPECT_EQ(storedAccountName(), "meera_plays");
}

// A password sign-in waiting for its code, then the mobile road begun on another number:
// the code pop-up, its Resend and the sign-in are the new road's.
TEST_F(SignInRoads, AHeldSignInGivesWayToTheMobileRoad)
{
    registerElsewhere("arjun_p", "9844455566", "secret12");
    nameElsewhere("arjun_p");
    passwordSignIn("arjun_p", "secret12");
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9844455566"));
    ASSERT_NO_FATAL_FAILURE(closePopUp());
    ASSERT_NO_FATAL_FAILURE(askForCode("98700 01122"));
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9870001122"));
    const QString first = lastTextedCode();
    ASSERT_TRUE(click("resendOTP"));
    ASSERT_TRUE(pump([&] { return lastTextedCode() != first && !ui().isLoaderShowing(); })) << why();
    takeAlert(); // the resend's own answer
    EXPECT_EQ(lastTextedTo(), "9870001122");
    ASSERT_NO_FATAL_FAILURE(typeTheCode());
    ASSERT_TRUE(inLobby()) << why();
    nameTheNewAccount("new_player");
    EXPECT_EQ(storedAccountName(), "new_player");
    EXPECT_EQ(verifiedOnRecord("arjun_p", "secret12"), "0") << "the left road verified nothing";
}

// A registration's code pop-up, the app sent to the background and back; the pop-up is
// still there, the player closes it and plays as a guest.
TEST_F(SignInRoads, ARegistrationLeftInTheBackgroundThenTheGuestRoad)
{
    ASSERT_NO_FATAL_FAILURE(registerOnScreen("meera_k", "9811122233", "secret12"));
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9811122233"));
    ASSERT_NO_FATAL_FAILURE(toBackgroundAndBack());
    ASSERT_TRUE(popUpShown()) << why();
    EXPECT_EQ(shown("verificationMessage"), "OTP sent to +91 9811122233");
    ASSERT_NO_FATAL_FAILURE(closePopUp());
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::registerView); }));
    ASSERT_TRUE(click("backToLoginLink"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::registerView); }));
    frames.advance(0.5);
    ASSERT_TRUE(click("guestBtn"));
    ASSERT_TRUE(inLobby()) << why();
    ASSERT_TRUE(pump([&] { return headerName().startsWith("Guest"); })) << headerName().toStdString();
    EXPECT_TRUE(storedAccountName().startsWith("Guest"));
    EXPECT_EQ(verifiedOnRecord("meera_k", "secret12"), "0");
}

// The new-password step closed: the temporary password is spent (the server says so),
// the old password still signs in.
TEST_F(SignInRoads, TheNewPasswordLeftUnsetThenTheOldPassword)
{
    registerElsewhere("kiran_r", "9855566677", "oldpass1");
    nameElsewhere("kiran_r");
    ASSERT_EQ(webCall("api/forgot_password", {"username=kiran_r"})["status"].toString(), "valid");
    const QString temporary = lastTextedCode();
    passwordSignIn("kiran_r", temporary);
    ASSERT_TRUE(pump([&] { return session->resetPassword().showing() && session->resetPassword().settingPassword(); }))
        << why();
    frames.advance(0.5);
    ASSERT_NO_FATAL_FAILURE(toBackgroundAndBack());
    ASSERT_TRUE(click("resetPasswordCloseBtn"));
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::resetPasswordPanelView); }));
    EXPECT_FALSE(session->client().api().hasPendingReset());
    passwordSignIn("kiran_r", temporary);
    EXPECT_EQ(takeAlert(), "The user name or password is incorrect.");
    passwordSignIn("kiran_r", "oldpass1");
    ASSERT_TRUE(inLobby()) << why();
    ASSERT_TRUE(pump([&] { return headerName() == "kiran_r"; }));
}

// The browser opened for Google and never finished (the app in the background the while);
// back in the app the player takes the mobile road.
TEST_F(SignInRoads, AGoogleSignInLeftInTheBrowserThenTheMobileRoad)
{
    ASSERT_TRUE(click("gmailLoginBtn"));
    ASSERT_TRUE(pump([&] { return chooserPage.isValid(); })) << why();
    ASSERT_NO_FATAL_FAILURE(toBackgroundAndBack());
    ASSERT_NO_FATAL_FAILURE(askForCode("9876543210"));
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9876543210"));
    ASSERT_NO_FATAL_FAILURE(typeTheCode());
    ASSERT_TRUE(inLobby()) << why();
    nameTheNewAccount("asha_plays");
    EXPECT_EQ(storedAccountName(), "asha_plays");
}

// Cancelled in the chooser: one line on the sign-in screen says so; a new press clears
// it; the guest road then goes to the lobby.
TEST_F(SignInRoads, ACancelledGoogleSignInSaysSoThenTheGuestRoad)
{
    ASSERT_TRUE(click("gmailLoginBtn"));
    ASSERT_TRUE(chooseInBrowser({}, {}, true)) << why();
    ASSERT_TRUE(pump([&] { return !session->google().problemText().isEmpty(); })) << why();
    frames.advance(0.3);
    EXPECT_EQ(shown("googleProblem"), "Google sign-in was cancelled.");
    EXPECT_FALSE(ui().isAlertShowing());
    EXPECT_TRUE(ui().isScreenShowing(Screens::loginView));
    shoot(QStringLiteral("signin-google-cancelled.png"));
    ASSERT_TRUE(click("gmailLoginBtn"));
    EXPECT_TRUE(shown("googleProblem").isEmpty()) << "a new try starts clean";
    ASSERT_TRUE(click("guestBtn"));
    ASSERT_TRUE(inLobby()) << why();
}

// Each road's refusal shows the server's message, and the road stays where it was.
TEST_F(SignInRoads, RefusalsShowTheServersMessage)
{
    registerElsewhere("taken_name", "9822233344", "secret12");
    // A number of ten digits the house does not take.
    ASSERT_NO_FATAL_FAILURE(askForCode("51234 56789"));
    EXPECT_EQ(takeAlert(), "Please enter a valid 10-digit mobile number.");
    EXPECT_FALSE(ui().isScreenShowing(Screens::verificationPopUpView));
    // A wrong code.
    ASSERT_NO_FATAL_FAILURE(askForCode("9876543210"));
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9876543210"));
    const QString code = lastTextedCode();
    ASSERT_TRUE(type("OTPField", code == "000000" ? "111111" : "000000"));
    EXPECT_EQ(takeAlert(), "The OTP you entered is incorrect.");
    EXPECT_TRUE(ui().isScreenShowing(Screens::verificationPopUpView));
    ASSERT_NO_FATAL_FAILURE(closePopUp());
    // A wrong password.
    passwordSignIn("taken_name", "wrong999");
    EXPECT_EQ(takeAlert(), "The user name or password is incorrect.");
    // Forgot password without a name.
    ASSERT_TRUE(click("forgotPasswordLink"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::forgotPasswordView); }));
    frames.advance(0.5);
    ASSERT_TRUE(click("forgotSubmitBtn"));
    EXPECT_EQ(takeAlert(), "Please enter your user name.");
    EXPECT_TRUE(ui().isScreenShowing(Screens::forgotPasswordView));
    ASSERT_TRUE(click("forgotCloseBtn"));
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::forgotPasswordView); }));
    // A name taken.
    ASSERT_NO_FATAL_FAILURE(openRegistration());
    ASSERT_TRUE(type("registerUsernameField", "taken_name"));
    ASSERT_TRUE(type("registerMobileField", "9833344455"));
    ASSERT_TRUE(type("registerPasswordField", "secret12"));
    ASSERT_TRUE(click("registerBtn"));
    EXPECT_EQ(takeAlert(), "This user name is already taken.");
    EXPECT_TRUE(ui().isScreenShowing(Screens::registerView));
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
}

// ---- the mobile field -----------------------------------------------------------------

// What people type or paste, and what is sent (the pop-up names the number the house
// texted) or refused on the screen with nothing sent.
TEST_F(SignInRoads, TheMobileFieldTakesNumbersAsPeopleWriteThem)
{
    struct Case {
        const char* typed;
        const char* sent;    // the ten digits texted, or null
        QString refusal;     // the line under the field otherwise
    };
    const Case cases[] = {
        {"+91 98765 43210", "9876543210", {}},
        {"098765 43210", "9876543210", {}},
        {"98765-43210", "9876543210", {}},
        {"(987) 654 3210", "9876543210", {}},
        {"91 98765 43211", "9876543211", {}},
        {"9198765432", "9198765432", {}}, // ten digits that begin with 91 stay as they are
        {"12345", nullptr, MobileNumberText::notTenDigits},
        {"+1 415 555 0100", nullptr, MobileNumberText::notIndian},
        {"nine8765432", nullptr, MobileNumberText::notTenDigits},
        {"98765 4321O", nullptr, MobileNumberText::notTenDigits}, // a letter O for a zero
        {"  ", nullptr, MobileNumberText::noNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype texts = textsSent().size();
        ASSERT_NO_FATAL_FAILURE(askForCode(QString::fromUtf8(c.typed)));
        if (c.sent) {
            ASSERT_NO_FATAL_FAILURE(expectCodeSentTo(QString::fromLatin1(c.sent)));
            EXPECT_EQ(textsSent().size(), texts + 1);
            EXPECT_TRUE(shown("mobileNumberFieldError").isEmpty());
            ASSERT_NO_FATAL_FAILURE(closePopUp());
            continue;
        }
        frames.advance(0.3);
        EXPECT_EQ(shown("mobileNumberFieldError"), c.refusal);
        EXPECT_FALSE(ui().isLoaderShowing());
        EXPECT_FALSE(ui().isAlertShowing());
        EXPECT_FALSE(ui().isScreenShowing(Screens::verificationPopUpView));
        EXPECT_EQ(textsSent().size(), texts) << "nothing was sent";
    }
    // Editing the field takes the line away.
    ASSERT_TRUE(type("mobileNumberField", "98765"));
    EXPECT_TRUE(test::findItem(view.get(), "mobileNumberFieldError") == nullptr);
}

// The same reading on the registration screen and in the pop-up that asks for a number.
TEST_F(SignInRoads, TheOtherNumberFieldsReadTheSameWay)
{
    ASSERT_NO_FATAL_FAILURE(openRegistration());
    ASSERT_TRUE(type("registerUsernameField", "meera_k"));
    ASSERT_TRUE(type("registerMobileField", "+1 415 555 0100"));
    ASSERT_TRUE(type("registerPasswordField", "secret12"));
    ASSERT_TRUE(click("registerBtn"));
    frames.advance(0.3);
    EXPECT_EQ(shown("registerMobileFieldError"), MobileNumberText::notIndian);
    EXPECT_FALSE(ui().isAlertShowing()) << "nothing was sent";
    ASSERT_TRUE(type("registerMobileField", "+91 (98111) 22-233"));
    ASSERT_TRUE(click("registerBtn"));
    EXPECT_EQ(takeAlert(), "Registration successful. Please verify your mobile number.");
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9811122233"));
    ASSERT_NO_FATAL_FAILURE(closePopUp());

    // Google's new account is asked for its number.
    ASSERT_TRUE(click("registerGmailLoginBtn"));
    ASSERT_TRUE(chooseInBrowser("asha.g@example.com", "Asha G")) << why();
    ASSERT_TRUE(pump([&] { return session->verification().showing() && session->verification().asksForNumber(); })) << why();
    frames.advance(0.5);
    ASSERT_TRUE(type("verifyMobileField", "12345"));
    ASSERT_TRUE(click("sendCodeBtn"));
    frames.advance(0.3);
    EXPECT_EQ(shown("verifyMobileFieldError"), MobileNumberText::notTenDigits);
    EXPECT_EQ(lastTextedTo(), "9811122233") << "nothing was sent";
    ASSERT_TRUE(type("verifyMobileField", "0 98700 01122"));
    ASSERT_TRUE(click("sendCodeBtn"));
    ASSERT_TRUE(pump([&] { return !session->verification().asksForNumber() && !ui().isLoaderShowing(); })) << why();
    ASSERT_NO_FATAL_FAILURE(expectCodeSentTo("9870001122"));
}

// ---- the name and avatar, the profile ---------------------------------------------

class NewAccountLooks : public SignInRoads
{
protected:
    // A new account by its code, up to its name pop-up with the avatars drawn.
    void newAccountAtItsNamePopUp(const QString& mobile)
    {
        ASSERT_NO_FATAL_FAILURE(askForCode(mobile));
        ASSERT_NO_FATAL_FAILURE(expectCodeSentTo(mobile));
        ASSERT_NO_FATAL_FAILURE(typeTheCode());
        ASSERT_TRUE(inLobby()) << why();
        UpdateUsernamePopUp& popUp = session->usernamePopUp();
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::usernameupdateView) && popUp.AvatarOptions().size() >= 3; }))
            << why();
        ASSERT_TRUE(pump([&] { return allAvatarsDrawn(); })) << "an avatar draws blank";
        // The code pop-up and the sign-in screen finish leaving first.
        ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::verificationPopUpView)
                                      && !ui().isScreenShowing(Screens::loginView); }))
            << why();
        frames.advance(0.5);
    }

    // Every avatar of the strip shows its picture.
    bool allAvatarsDrawn()
    {
        draw();
        const QList<AvatarModel>& avatars = session->usernamePopUp().AvatarOptions();
        for (int i = 0; i < avatars.size(); ++i) {
            QQuickItem* item = test::findItem(view.get(), QStringLiteral("avatar%1").arg(i), false);
            if (!item || item->childItems().isEmpty())
                return false;
            QQuickItem* image = item->childItems().first();
            if (image->property("status").toInt() != 1 /* Image.Ready */ || image->property("implicitWidth").toReal() <= 0)
                return false;
        }
        return true;
    }

    // Lets the strip's slide (a QML animation on the real clock) come to rest.
    void settle() { pump([] { return false; }, 250); }

    // Each avatar is wholly inside the strip's window or wholly outside it.
    void expectWholeAvatars()
    {
        draw();
        QQuickItem* strip = test::findItem(view.get(), "avatarStrip");
        ASSERT_TRUE(strip);
        const QRectF window = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
        int inside = 0;
        for (int i = 0; i < session->usernamePopUp().AvatarOptions().size(); ++i) {
            QQuickItem* item = test::findItem(view.get(), QStringLiteral("avatar%1").arg(i), false);
            ASSERT_TRUE(item);
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const QRectF seen = r.intersected(window);
            EXPECT_TRUE(seen.isEmpty() || seen.width() >= r.width() - 0.5)
                << "avatar " << i << " cut at the strip's edge: " << seen.width() << " of " << r.width();
            inside += seen.isEmpty() ? 0 : 1;
        }
        EXPECT_GE(inside, 1);
    }

    void logOut()
    {
        ASSERT_TRUE(clickTopmost(QStringLiteral("menuBtn")));
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::accountMenuView); }));
        frames.advance(0.6);
        ASSERT_TRUE(click(QStringLiteral("logoutBtn")));
        EXPECT_EQ(takeAlert(), QStringLiteral("Are you Sure, Do you want to Logout?"));
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::lobbyView)
                                      && !ui().isLoaderShowing(); }))
            << why();
        frames.advance(0.5);
    }
};

// An empty name is refused with a line and nothing is sent; the strip shows whole
// avatars at every window size; a second account of the run sees every picture.
TEST_F(NewAccountLooks, TheNamePopUpRefusesAnEmptyNameAndDrawsEveryAvatar)
{
    ASSERT_NO_FATAL_FAILURE(newAccountAtItsNamePopUp("9877788899"));
    const QString before = dataOf(profileNow(), "avatar_path");
    ASSERT_TRUE(click("usernameSubmitBtn"));
    frames.advance(0.5);
    EXPECT_EQ(session->usernamePopUp().usernameError(), "Please enter username to proceed further");
    EXPECT_EQ(shown("UsernameTextError"), "Please enter username to proceed further");
    EXPECT_FALSE(ui().isAlertShowing());
    EXPECT_TRUE(ui().isScreenShowing(Screens::usernameupdateView)) << "still asked";
    ASSERT_TRUE(click("avatar1"));
    ASSERT_TRUE(type("UsernameText", "   "));
    ASSERT_TRUE(click("usernameSubmitBtn"));
    frames.advance(0.5);
    EXPECT_EQ(shown("UsernameTextError"), "Please enter username to proceed further") << "blanks are no name";
    EXPECT_EQ(dataOf(profileNow(), "avatar_path"), before)
        << "not even the avatar was sent";

    for (const QSize size : {QSize(540, 960), QSize(1280, 720), QSize(2400, 1080), QSize(1024, 768), QSize(800, 400)}) {
        SCOPED_TRACE(size.width());
        resizeWindow(size);
        settle();
        ASSERT_NO_FATAL_FAILURE(expectWholeAvatars());
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(click("RightArrowbtn"));
            settle();
            ASSERT_NO_FATAL_FAILURE(expectWholeAvatars());
        }
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(click("LeftArrowBtn"));
    }
    resizeWindow(QSize(960, 540));
    shoot(QStringLiteral("signin-name-popup-strip.png"));
    nameTheNewAccount("first_one");

    ASSERT_NO_FATAL_FAILURE(logOut());
    ASSERT_NO_FATAL_FAILURE(newAccountAtItsNamePopUp("9866655544"));
    nameTheNewAccount("second_one");
    ASSERT_TRUE(pump([&] { return headerName() == "second_one"; }));
}

// No gender on record: none is chosen and none is sent. "Change avatar" shows the new
// picture on the open profile as in the lobby header.
TEST_F(NewAccountLooks, TheProfileShowsNoGenderUntilOneIsPickedAndFollowsTheAvatar)
{
    ASSERT_NO_FATAL_FAILURE(newAccountAtItsNamePopUp("9877788899"));
    nameTheNewAccount("asha_plays");
    resizeWindow(QSize(1280, 720));
    ASSERT_TRUE(profileShown()) << why();
    for (const char* toggle : {"maleToggle", "femaleToggle", "transgenderToggle"}) {
        QQuickItem* item = test::findItem(view.get(), toggle);
        ASSERT_TRUE(item) << toggle;
        EXPECT_FALSE(item->property("on").toBool()) << toggle << " chosen with no gender on record";
    }
    ASSERT_TRUE(type("firstName", "Asha"));
    ASSERT_TRUE(type("dateOfBirth", "1995-04-12"));
    ASSERT_TRUE(type("emailAddress", "asha@example.com"));
    ASSERT_TRUE(click("profileUpdateBtn"));
    EXPECT_NE(takeAlert(), "(no alert)");
    if (pump([&] { return ui().isAlertShowing(); }, 1500))
        takeAlert(); // the e-mail's own answer
    const QJsonObject saved = profileNow();
    EXPECT_EQ(dataOf(saved, "first_name"), "Asha");
    EXPECT_EQ(dataOf(saved, "gender"), "") << "none was sent";

    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::profilePanelView); }));
    ASSERT_TRUE(profileShown()) << why();
    const UpdateUsernamePopUp& popUp = session->usernamePopUp();
    ASSERT_TRUE(click("updateAvatarBtn"));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::usernameupdateView); }));
    frames.advance(0.5);
    ASSERT_TRUE(click("avatar1"));
    ASSERT_EQ(popUp.selectedAvatar(), 1);
    ASSERT_TRUE(click("usernameSubmitBtn"));
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::usernameupdateView); })) << why();
    const QString picture = popUp.AvatarOptions()[1].image;
    ASSERT_TRUE(session->profile().profiledata());
    EXPECT_EQ(session->profile().profiledata()->avatar_full_path, picture) << "the open profile follows";
    EXPECT_TRUE(session->profile().showing());
    ASSERT_TRUE(pump([&] { return lobby().avatarSource().contains(QUrl::toPercentEncoding(popUp.AvatarOptions()[1].image_path)); }))
        << lobby().avatarSource().toStdString();
}

} // namespace
