// The sign-in calls.
#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "webapi/APIManager.h"
#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"
#include "webapi/LoaderText.h"
#include "webapi/WebReply.h"

namespace rummy {

namespace API = Constants::API_METHODS;

namespace {

UiServices* ui()
{
    return UiServices::instance();
}

// A missing pop-up is logged and otherwise ignored, so a sign-in does not stop just because there
// is nowhere to write the message.
void setPopUpText(VerificationPopUp* popUp, const QString& text)
{
    if (popUp)
        popUp->setMessageText(text);
    else
        qCWarning(lcWebApi) << "no verification pop-up to write messageText to";
}

// Turns an empty cache into nullopt, so that a number never entered counts as a missing field and
// not as a blank one.
std::optional<QString> cachedMobileNumber()
{
    if (CacheMemory::MobileNumber.isEmpty())
        return std::nullopt;
    return CacheMemory::MobileNumber;
}

} // namespace

// Shared end of the password and e-mail sign-ins. The account's token goes either straight into
// the settings or into m_pendingToken, depending on whether the mobile number is verified.
void APIManager::acceptAccountSignIn(const UserModel& user, const QString& message, const Action& verifyMobile)
{
    // Only the exact text "1" counts as verified; "0", an empty string or anything else takes the
    // path that holds the token back.
    if (user.mobile_verified == QLatin1String("1")) {
        // Drops a token held from an earlier unfinished sign-in, which VerifyOTP would otherwise
        // store over the one accepted here.
        m_pendingToken.reset();
        // Stored before continueSignIn(), so that whatever follows already finds the new token in
        // the settings.
        StoredSettingsManager::SetAuthToken(user.auth_token);
        setPopUpText(m_screens.verificationPopUp, message);
        continueSignIn();
        return;
    }
    // Held in memory until the number is verified, so a restart cannot skip the check.
    m_pendingToken = user.auth_token;
    if (verifyMobile)
        verifyMobile();
}

Task APIManager::Register(QString username, QString password, QString mobileNumber,
                          std::optional<QString> referralCode, Action verifyMobile)
{
    Q_UNUSED(verifyMobile); // the registration reply never asks for it
    // The field is always sent: a missing or empty code becomes a single blank, while a code such
    // as "AB12" goes out unchanged.
    const QString referCode = referralCode && !referralCode->isEmpty() ? *referralCode : QStringLiteral(" ");
    const auto request = ApiRequest::post(API::REGISTER, {{QStringLiteral("username"), username},
                                                          {QStringLiteral("mobile_number"), mobileNumber},
                                                          {QStringLiteral("password"), password},
                                                          {QStringLiteral("refer_code"), referCode}});
    if (!request)
        co_return;
    const auto reply = WebReply<UserModel>::read(co_await exchange(*request), API::REGISTER);
    if (!reply.readable())
        co_return;
    // Tells the user the outcome either way, before the checks that decide whether the sign-in
    // goes on.
    ui()->showAlert(reply.message());
    if (!reply.isValid() || !reply.hasData())
        co_return;
    // Registration stores its token at once, with no look at mobile_verified, so a token held from
    // an earlier attempt has to go first.
    m_pendingToken.reset();
    StoredSettingsManager::SetAuthToken(reply.data().auth_token);
    setPopUpText(m_screens.verificationPopUp, reply.message());
    continueSignIn();
}

Task APIManager::Login(QString username, QString password, Action verifyMobile)
{
    const auto request = ApiRequest::post(
        API::LOGIN, {{QStringLiteral("username"), username}, {QStringLiteral("password"), password}});
    if (!request)
        co_return;
    // Raised after the request is known to exist and lowered right after the exchange, before any
    // return, so that no outcome leaves it up.
    ui()->showLoader(LoaderText::VALIDATING);
    const auto reply = WebReply<UserModel>::read(co_await exchange(*request), API::LOGIN);
    ui()->hideLoader();
    if (!reply.readable())
        co_return;
    if (!reply.isValid()) {
        ui()->showAlert(reply.message());
        co_return;
    }
    // A valid reply without a payload ends here silently, as there is no token to accept.
    if (reply.hasData())
        acceptAccountSignIn(reply.data(), reply.message(), verifyMobile);
}

Task APIManager::EmailLogin(QString email, std::optional<QString> idToken, Action verifyMobile)
{
    // The server checks the ID token against the e-mail; a sign-in without one proves nothing.
    const std::optional<QString> token = idToken && !idToken->isEmpty() ? idToken : std::nullopt;
    const auto request = ApiRequest::post(
        API::EMAIL_LOGIN, {{QStringLiteral("email"), email}, {QStringLiteral("id_token"), token}});
    if (!request)
        co_return;
    const auto reply = WebReply<UserModel>::read(co_await exchange(*request), API::EMAIL_LOGIN);
    if (!reply.readable())
        co_return;
    if (!reply.isValid()) {
        ui()->showAlert(reply.message());
        co_return;
    }
    if (reply.hasData())
        acceptAccountSignIn(reply.data(), reply.message(), verifyMobile);
}

// First step of signing in by number: it asks for a code and opens the pop-up where the user types
// it. VerifyMobileNumber is the step that checks such a code.
Task APIManager::LoginWithMobileNumber(std::optional<QString> mobileNumber, Callback<SubResponse> callback)
{
    const auto request = ApiRequest::post(API::LOGIN_WITH_MOBILE, {{QStringLiteral("mobile_number"), mobileNumber}});
    if (!request)
        co_return;
    // The dereference relies on post() giving no request when the number is absent. Caching it
    // before the exchange lets VerifyOTP send the number that the code was requested for.
    CacheMemory::MobileNumber = *mobileNumber;
    ui()->showLoader(LoaderText::SENDING_OTP);
    const auto reply = WebReply<SubResponse>::read(co_await exchange(*request), API::LOGIN_WITH_MOBILE);
    ui()->hideLoader();
    if (!reply.readable())
        co_return;
    if (reply.isValid()) {
        if (!reply.hasData())
            co_return;
        setPopUpText(m_screens.verificationPopUp, reply.data().message);
        ui()->showScreen(Screens::verificationPopUpView);
    } else {
        ui()->showAlert(reply.message());
    }
    // Reached by refused replies as well, after their alert, so the callback has to check the
    // result. An unreadable reply, or a valid one without a payload, returns before it.
    if (callback)
        callback(reply.response());
}

// Sends a code for an account that is already known, identified by verificationToken(). VerifyOTP
// completes this path, using the number cached here.
Task APIManager::SendOTP(std::optional<QString> mobileNumber, TextSetter message)
{
    const auto request = ApiRequest::post(
        API::SEND_OTP, {{QStringLiteral("auth_token"), verificationToken()}, {QStringLiteral("mobile_number"), mobileNumber}});
    if (!request)
        co_return;
    CacheMemory::MobileNumber = *mobileNumber;
    // Sets a provisional text while the request is under way; a valid reply replaces it with the
    // server's own message below.
    if (message)
        message(WebText::OTP_SENT);
    ui()->showLoader(LoaderText::SENDING_OTP);
    const auto reply = WebReply<SubResponse>::read(co_await exchange(*request), API::SEND_OTP);
    ui()->hideLoader();
    if (reply.transportFailed()) {
        ui()->showAlert(reply.http.error);
        co_return;
    }
    if (!reply.readable())
        co_return;
    if (!reply.isValid()) {
        ui()->showAlert(reply.message());
        co_return;
    }
    if (message)
        message(reply.message());
    // When a code is requested again from the pop-up itself, it is already showing and is not
    // opened a second time.
    if (!ui()->isScreenShowing(Screens::verificationPopUpView))
        ui()->showScreen(Screens::verificationPopUpView);
}

Task APIManager::VerifyOTP(QString mobileNumber)
{
    Q_UNUSED(mobileNumber); // the number sent is the one the code was requested for
    // Kept for use after the exchange as well, so the typed code and the reply's text belong to
    // the same pop-up, which must live until then. Without a pop-up the code is absent, not blank.
    VerificationPopUp* popUp = m_screens.verificationPopUp;
    const std::optional<QString> otp = popUp ? std::optional<QString>(popUp->otpFieldText()) : std::nullopt;
    const auto request = ApiRequest::post(API::OTP_VERIFICATION, {{QStringLiteral("mobile_number"), cachedMobileNumber()},
                                                                  {QStringLiteral("auth_token"), verificationToken()},
                                                                  {QStringLiteral("otp_code"), otp}});
    if (!request)
        co_return;
    const auto reply = WebReply<UserModel>::read(co_await exchange(*request), API::OTP_VERIFICATION);
    if (!reply.readable())
        co_return;
    if (!reply.isValid()) {
        ui()->showAlert(reply.message());
        co_return;
    }
    setPopUpText(popUp, reply.message());
    ui()->showAlert(reply.message());
    // The verified number releases the token held back at sign-in; this reply's own token is not used.
    if (m_pendingToken) {
        StoredSettingsManager::SetAuthToken(*m_pendingToken);
        m_pendingToken.reset();
    }
    continueSignIn();
    // Comes after continueSignIn(), so for a Google sign-in the pop-up is the last screen
    // requested here.
    if (popUp && popUp->isGoogleSignIn())
        ui()->showScreen(Screens::verificationPopUpView);
}

// Second step of signing in by number. Unlike VerifyOTP it takes the number from the caller and
// signs in with the token in its own reply, not with a held one.
Task APIManager::VerifyMobileNumber(std::optional<QString> mobileNumber, QString otpCode)
{
    const auto request = ApiRequest::post(
        API::VERIFY_OTP, {{QStringLiteral("mobile_number"), mobileNumber}, {QStringLiteral("otp_code"), otpCode}});
    if (!request)
        co_return;
    ui()->showLoader(LoaderText::VALIDATING);
    const auto reply = WebReply<UserModel>::read(co_await exchange(*request), API::VERIFY_OTP);
    ui()->hideLoader();
    if (reply.transportFailed()) {
        ui()->showAlert(reply.http.error);
        co_return;
    }
    if (!reply.readable())
        co_return;
    if (!reply.isValid()) {
        ui()->showAlert(reply.message());
        co_return;
    }
    // The payload carries the token that completeSignIn() needs, so a valid reply without one
    // cannot go further.
    if (!reply.hasData())
        co_return;
    setPopUpText(m_screens.verificationPopUp, reply.message());
    completeSignIn(reply.data().auth_token);
}

Task APIManager::ForgotPassword(QString username, Action forgotPassowrd)
{
    const auto request = ApiRequest::post(API::FORGOT_PASSWORD, {{QStringLiteral("username"), username}});
    if (!request)
        co_return;
    const auto reply = WebReply<json::NoPayload>::read(co_await exchange(*request), API::FORGOT_PASSWORD);
    if (!reply.readable())
        co_return;
    // The callback runs only on success and before the alert; the alert itself follows for success
    // and refusal alike.
    if (reply.isValid() && forgotPassowrd)
        forgotPassowrd();
    ui()->showAlert(reply.message());
}

// The two entries of the new password are not compared here; both go to the server, whose message
// is shown whatever the verdict.
Task APIManager::ChangePassword(QString currentPassword, QString newPassword, QString confirmPassword,
                                Action changePassword)
{
    const auto request = ApiRequest::post(API::CHANGE_PASSWORD,
                                          {{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                                           {QStringLiteral("current_password"), currentPassword},
                                           {QStringLiteral("new_password"), newPassword},
                                           {QStringLiteral("confirm_new_password"), confirmPassword}});
    if (!request)
        co_return;
    const auto reply = WebReply<json::NoPayload>::read(co_await exchange(*request), API::CHANGE_PASSWORD);
    if (!reply.readable())
        co_return;
    if (reply.isValid() && changePassword)
        changePassword();
    ui()->showAlert(reply.message());
}

// Needs no input from the user, so the form is empty and the account comes entirely from the
// reply.
Task APIManager::LoginAsGuest(Action clearMobileField)
{
    const auto request = ApiRequest::post(API::GUEST_LOGIN, WebForm{});
    if (!request)
        co_return;
    ui()->showLoader(LoaderText::VALIDATING);
    const auto reply = WebReply<UserModel>::read(co_await exchange(*request), API::GUEST_LOGIN);
    ui()->hideLoader();
    if (!reply.readable())
        co_return;
    if (!reply.isValid()) {
        ui()->showAlert(reply.message());
        co_return;
    }
    if (!reply.hasData())
        co_return;
    setPopUpText(m_screens.verificationPopUp, reply.message());
    completeSignIn(reply.data().auth_token);
    // Asks the settings, not the reply, so the field is cleared only if a token is in the store
    // once the sign-in step is done.
    if (StoredSettingsManager::GetAuthToken() && clearMobileField)
        clearMobileField();
}

} // namespace rummy
