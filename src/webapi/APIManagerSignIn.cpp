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

void setPopUpText(VerificationPopUp* popUp, const QString& text)
{
    if (popUp)
        popUp->setMessageText(text);
    else
        qCWarning(lcWebApi) << "no verification pop-up to write messageText to";
}

// An empty cache becomes nullopt, so VerifyOTP ends unsent instead of sending an empty number.
std::optional<QString> cachedMobileNumber()
{
    if (CacheMemory::MobileNumber.isEmpty())
        return std::nullopt;
    return CacheMemory::MobileNumber;
}

} // namespace

// Clears what an earlier sign-in attempt left in memory; the stored token stays. The sign-in calls
// run this after their request is built, so a call that cannot be sent leaves a held sign-in
// intact. ResetPassword also relies on it to notice that another attempt began while it waited.
void APIManager::beginRoad()
{
    m_pendingToken.reset();
    m_pendingReset.reset();
    m_resetUser = {};
    m_resetVerifyMobile = nullptr;
    CacheMemory::MobileNumber.clear();
}

// The checks run in a fixed order: temporary password, verified number, then code. With
// password_reset "1" and mobile_verified "0", the first pass holds the token and opens the reset
// screen. ResetPassword later calls this again with the flag cleared, and that second pass texts
// the code. Only the verified branch stores the token here.
Task APIManager::acceptAccountSignIn(UserModel user, QString message, Action verifyMobile, QString typedPassword)
{
    if (user.password_reset == QLatin1String("1")) {
        // Held until the new password is set, so a restart cannot skip it.
        m_pendingToken = user.auth_token;
        m_pendingReset = typedPassword;
        // Cleared in the copy that is kept, otherwise the pass after the reset would open the
        // reset screen again.
        user.password_reset.clear();
        m_resetUser = user;
        m_resetVerifyMobile = verifyMobile;
        ui()->showScreen(Screens::resetPasswordPanelView);
        co_return;
    }
    if (user.mobile_verified == QLatin1String("1")) {
        m_pendingToken.reset();
        // Must come before continueSignIn, which takes the token from the store.
        StoredSettingsManager::SetAuthToken(user.auth_token);
        setPopUpText(m_screens.verificationPopUp, message);
        continueSignIn();
        co_return;
    }
    // Held in memory until the number is verified, so a restart cannot skip the check.
    m_pendingToken = user.auth_token;
    if (!user.mobile_number.isEmpty()) {
        // The account's own number gets the code; the pop-up says where it went.
        bool sent = false;
        // Copied into a local so that the text setter captures just this pointer and not the
        // client.
        VerificationPopUp* popUp = m_screens.verificationPopUp;
        // Awaited, not started as a separate task, so the address of the local flag stays valid
        // until sendOtp has finished. The code request carries the token held just above, through
        // verificationToken.
        co_await sendOtp(user.mobile_number, [popUp](const QString& text) { setPopUpText(popUp, text); }, &sent);
        if (sent)
            co_return;
        // Refused (the server said why): the pop-up asks for a number instead.
        CacheMemory::MobileNumber.clear();
    }
    // Reached when the account has no number or the code did not go out; the action then asks for
    // a number.
    if (verifyMobile)
        verifyMobile();
}

Task APIManager::Register(QString username, QString password, QString mobileNumber,
                          std::optional<QString> referralCode, Action verifyMobile)
{
    // The form needs a value here: a missing or empty code is sent as one space, and "AB12" goes
    // unchanged.
    const QString referCode = referralCode && !referralCode->isEmpty() ? *referralCode : QStringLiteral(" ");
    const auto request = ApiRequest::post(API::REGISTER, {{QStringLiteral("username"), username},
                                                          {QStringLiteral("mobile_number"), mobileNumber},
                                                          {QStringLiteral("password"), password},
                                                          {QStringLiteral("refer_code"), referCode}});
    if (!request)
        co_return;
    beginRoad();
    const auto reply = WebReply<UserModel>::judge(co_await exchange(*request), API::REGISTER, {.alertsAnswer = true});
    if (!reply.succeeded())
        co_return;
    // A new account's number is verified by the code texted to it before the lobby.
    UserModel user = reply.data();
    // The typed number fills the gap when the reply names none. Without it acceptAccountSignIn
    // would skip the code and ask for a number the user has just given.
    if (user.mobile_number.isEmpty())
        user.mobile_number = mobileNumber;
    co_await acceptAccountSignIn(user, reply.message(), verifyMobile);
}

Task APIManager::Login(QString username, QString password, Action verifyMobile)
{
    const auto request = ApiRequest::post(
        API::LOGIN, {{QStringLiteral("username"), username}, {QStringLiteral("password"), password}});
    if (!request)
        co_return;
    beginRoad();
    ui()->showLoader(LoaderText::VALIDATING);
    const auto reply = WebReply<UserModel>::judge(co_await exchange(*request), API::LOGIN, {.hidesLoader = true});
    // The typed password goes along because, if it proves temporary, ResetPassword must send it as
    // the current password.
    if (reply.succeeded())
        co_await acceptAccountSignIn(reply.data(), reply.message(), verifyMobile, password);
}

Task APIManager::EmailLogin(QString email, std::optional<QString> idToken, Action verifyMobile)
{
    // The server checks the ID token against the e-mail; a sign-in without one proves nothing.
    const std::optional<QString> token = idToken && !idToken->isEmpty() ? idToken : std::nullopt;
    // An empty ID token was turned into nullopt above, because an empty string would count as a
    // present field and be sent.
    const auto request = ApiRequest::post(
        API::EMAIL_LOGIN, {{QStringLiteral("email"), email}, {QStringLiteral("id_token"), token}});
    if (!request)
        co_return;
    beginRoad();
    const auto reply = WebReply<UserModel>::judge(co_await exchange(*request), API::EMAIL_LOGIN);
    if (reply.succeeded())
        co_await acceptAccountSignIn(reply.data(), reply.message(), verifyMobile);
}

Task APIManager::LoginWithMobileNumber(std::optional<QString> mobileNumber, Callback<SubResponse> callback)
{
    const auto request = ApiRequest::post(API::LOGIN_WITH_MOBILE, {{QStringLiteral("mobile_number"), mobileNumber}});
    if (!request)
        co_return;
    beginRoad();
    // Must follow beginRoad, which clears this number; VerifyOTP sends it later. The dereference
    // relies on the check above, as an absent number yields no request.
    CacheMemory::MobileNumber = *mobileNumber;
    ui()->showLoader(LoaderText::SENDING_OTP);
    const auto reply = WebReply<SubResponse>::judge(co_await exchange(*request), API::LOGIN_WITH_MOBILE, {.hidesLoader = true});
    // No callback runs for a missing or empty answer. Other refusals go on to the callback below,
    // but without opening the pop-up.
    if (!reply.answered() || reply.failure() == ReplyFailure::Empty)
        co_return;
    if (reply.succeeded()) {
        setPopUpText(m_screens.verificationPopUp, reply.data().message);
        ui()->showScreen(Screens::verificationPopUpView);
    }
    if (callback)
        callback(reply.response());
}

Task APIManager::SendOTP(std::optional<QString> mobileNumber, TextSetter message)
{
    co_await sendOtp(std::move(mobileNumber), std::move(message), nullptr);
}

// Writes the pop-up text twice: the fixed wording before the request and the server's message once
// the reply is valid. *sent is only ever set to true, so the caller must start it at false; a null
// pointer means the outcome is not wanted.
Task APIManager::sendOtp(std::optional<QString> mobileNumber, TextSetter message, bool* sent)
{
    const auto request = ApiRequest::post(
        API::SEND_OTP, {{QStringLiteral("auth_token"), verificationToken()}, {QStringLiteral("mobile_number"), mobileNumber}});
    if (!request)
        co_return;
    // Cached before the reply, since VerifyOTP takes the number from here and not from its
    // argument. acceptAccountSignIn clears it again if the code did not go out.
    CacheMemory::MobileNumber = *mobileNumber;
    if (message)
        message(WebText::OTP_SENT);
    ui()->showLoader(LoaderText::SENDING_OTP);
    const auto reply = WebReply<SubResponse>::judge(co_await exchange(*request), API::SEND_OTP,
                                                    {.transport = Tell::Alert, .hidesLoader = true});
    if (!reply.isValid())
        co_return;
    if (sent)
        *sent = true;
    if (message)
        message(reply.message());
    // On a repeated request the pop-up is already up, and only its text changes.
    if (!ui()->isScreenShowing(Screens::verificationPopUpView))
        ui()->showScreen(Screens::verificationPopUpView);
}

Task APIManager::VerifyOTP(QString mobileNumber)
{
    Q_UNUSED(mobileNumber); // the number sent is the one the code was requested for
    VerificationPopUp* popUp = m_screens.verificationPopUp;
    // Without a pop-up there is no code to read; the absent field then ends the call before
    // anything is sent.
    const std::optional<QString> otp = popUp ? std::optional<QString>(popUp->otpFieldText()) : std::nullopt;
    const auto request = ApiRequest::post(API::OTP_VERIFICATION, {{QStringLiteral("mobile_number"), cachedMobileNumber()},
                                                                  {QStringLiteral("auth_token"), verificationToken()},
                                                                  {QStringLiteral("otp_code"), otp}});
    if (!request)
        co_return;
    const auto reply = WebReply<UserModel>::judge(co_await exchange(*request), API::OTP_VERIFICATION);
    if (!reply.isValid())
        co_return;
    setPopUpText(popUp, reply.message());
    ui()->showAlert(reply.message());
    // The verified number releases the token held back at sign-in; this reply's own token is not used.
    if (m_pendingToken) {
        // Stored before it is dropped, because continueSignIn reads only the store. Until this
        // point the token was in memory alone.
        StoredSettingsManager::SetAuthToken(*m_pendingToken);
        m_pendingToken.reset();
    }
    // With no held token this goes on with the one already stored. With neither, it logs and
    // returns, which is the case the next check looks for.
    continueSignIn();
    // The pop-up comes back only when no sign-in went on (it would cover the lobby).
    if (popUp && popUp->isGoogleSignIn() && !StoredSettingsManager::GetAuthToken())
        ui()->showScreen(Screens::verificationPopUpView);
}

Task APIManager::VerifyMobileNumber(std::optional<QString> mobileNumber, QString otpCode)
{
    // Unlike VerifyOTP, this sends no token: the sign-in comes from the reply, whose auth_token is
    // stored below.
    const auto request = ApiRequest::post(
        API::VERIFY_OTP, {{QStringLiteral("mobile_number"), mobileNumber}, {QStringLiteral("otp_code"), otpCode}});
    if (!request)
        co_return;
    ui()->showLoader(LoaderText::VALIDATING);
    const auto reply = WebReply<UserModel>::judge(co_await exchange(*request), API::VERIFY_OTP,
                                                  {.transport = Tell::Alert, .hidesLoader = true});
    // succeeded() is the test used before data() is read, here for the token.
    if (!reply.succeeded())
        co_return;
    setPopUpText(m_screens.verificationPopUp, reply.message());
    completeSignIn(reply.data().auth_token);
}

Task APIManager::ForgotPassword(QString username, Action forgotPassowrd)
{
    const auto request = ApiRequest::post(API::FORGOT_PASSWORD, {{QStringLiteral("username"), username}});
    if (!request)
        co_return;
    // The action goes before the message, which then stands over what it opened.
    const auto reply = WebReply<json::NoPayload>::judge(co_await exchange(*request), API::FORGOT_PASSWORD,
                                                        {.refused = Tell::Log});
    if (!reply.answered())
        co_return;
    // Only a valid reply runs the action, but the message is shown for a refusal too.
    if (reply.isValid() && forgotPassowrd)
        forgotPassowrd();
    ui()->showAlert(reply.message());
}

Task APIManager::ChangePassword(QString currentPassword, QString newPassword, QString confirmPassword,
                                Action changePassword)
{
    // Uses the stored token because this is for an account already signed in. ResetPassword posts
    // to the same method with the held token.
    const auto request = ApiRequest::post(API::CHANGE_PASSWORD,
                                          {{QStringLiteral("auth_token"), StoredSettingsManager::GetAuthToken()},
                                           {QStringLiteral("current_password"), currentPassword},
                                           {QStringLiteral("new_password"), newPassword},
                                           {QStringLiteral("confirm_new_password"), confirmPassword}});
    if (!request)
        co_return;
    const auto reply = WebReply<json::NoPayload>::judge(co_await exchange(*request), API::CHANGE_PASSWORD,
                                                        {.refused = Tell::Log});
    if (!reply.answered())
        co_return;
    // The action runs first, so the alert comes after whatever it opens or closes. A refusal skips
    // the action and shows just the message.
    if (reply.isValid() && changePassword)
        changePassword();
    ui()->showAlert(reply.message());
}

Task APIManager::LoginAsGuest(Action clearMobileField)
{
    const auto request = ApiRequest::post(API::GUEST_LOGIN, WebForm{});
    if (!request)
        co_return;
    beginRoad();
    ui()->showLoader(LoaderText::VALIDATING);
    const auto reply = WebReply<UserModel>::judge(co_await exchange(*request), API::GUEST_LOGIN, {.hidesLoader = true});
    if (!reply.succeeded())
        co_return;
    setPopUpText(m_screens.verificationPopUp, reply.message());
    completeSignIn(reply.data().auth_token);
    // completeSignIn reports no result, so the store is read back; the number field is emptied
    // only if a token is there.
    if (StoredSettingsManager::GetAuthToken() && clearMobileField)
        clearMobileField();
}

Task APIManager::ResetPassword(QString newPassword, QString confirmPassword)
{
    // Nothing is waiting for a new password, so there is no current password to send.
    if (!m_pendingReset)
        co_return;
    const auto request = ApiRequest::post(API::CHANGE_PASSWORD,
                                          {{QStringLiteral("auth_token"), m_pendingToken},
                                           {QStringLiteral("current_password"), *m_pendingReset},
                                           {QStringLiteral("new_password"), newPassword},
                                           {QStringLiteral("confirm_new_password"), confirmPassword}});
    if (!request)
        co_return;
    // Remembered for the comparison after the wait. If token A is held and another
    // temporary-password login replaces it with B meanwhile, m_pendingReset is set again, and only
    // A against B shows that this reply is out of date.
    const QString token = m_pendingToken.value_or(QString());
    const auto reply = WebReply<json::NoPayload>::judge(co_await exchange(*request), API::CHANGE_PASSWORD,
                                                        {.transport = Tell::Alert, .alertsAnswer = true});
    // Another road may have begun meanwhile: this reply then belongs to nothing.
    if (!reply.isValid() || !m_pendingReset || m_pendingToken != token)
        co_return;
    // Copied before the members are cleared below, since the sign-in still needs both.
    const UserModel user = m_resetUser;
    const Action verifyMobile = m_resetVerifyMobile;
    // m_pendingToken is left alone here: acceptAccountSignIn either drops it for a verified number
    // or sets it again for the code.
    m_pendingReset.reset();
    m_resetUser = {};
    m_resetVerifyMobile = nullptr;
    ui()->hideScreen(Screens::resetPasswordPanelView);
    // The kept user has an empty password_reset, so this pass goes to the lobby or to the code.
    co_await acceptAccountSignIn(user, reply.message(), verifyMobile);
}

} // namespace rummy
