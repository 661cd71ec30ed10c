/*
 * Takes a one-time code and, when needed, the mobile number to send it to. Each showing decides
 * whether to start at the number step; SendCode() leaves that step once a code is on its way, and
 * Submit() is blocked until then. Sending, resending and submitting each take one of two roads:
 * with a pending token in APIManager they verify the number for that held sign-in, without one
 * they use the mobile sign-in. The number used for submitting and resending is the one in
 * CacheMemory, not the typed text.
 */
#include "screens/account/VerificationPopUpview.h"

#include "foundation/CacheMemory.h"
#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "screens/account/MobileNumberText.h"
#include "screens/account/RequestGuard.h"
#include "webapi/APIManager.h"
#include "webapi/LoaderText.h"

#include <utility>

namespace rummy {

namespace {

// Turns an empty cache entry into "no number", so callers can test for it before sending anything.
std::optional<QString> cachedNumber()
{
    return CacheMemory::MobileNumber.isEmpty() ? std::nullopt : std::optional<QString>(CacheMemory::MobileNumber);
}

} // namespace

VerificationPopUpview::VerificationPopUpview(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::verificationPopUpView,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/VerificationPopUp.qml")), Orientation::Portrait,
             parent)
    , m_api(api)
    , m_ui(ui)
{
    m_panelEffect = new ScalingEffect(loop, 1.0, this);
    addEffect(m_panelEffect);
}

void VerificationPopUpview::setMessageText(const QString& text)
{
    if (text == m_messageText)
        return;
    m_messageText = text;
    emit changed();
}

void VerificationPopUpview::setOtp(const QString& text)
{
    const QString kept = MobileNumberText::digits(text, codeLength);
    if (kept == m_otp)
        return;
    // Submits by itself only when the code goes from incomplete to full. Replacing a digit in a
    // full code does not send it again; the code has to become shorter first.
    const bool completed = kept.size() == codeLength && m_otp.size() < codeLength;
    m_otp = kept;
    emit changed();
    if (completed)
        Submit();
}

// The text is cut before it is compared, so typing past the limit changes nothing and keeps the
// error on display.
void VerificationPopUpview::setMobileNumber(const QString& text)
{
    const QString kept = text.left(MobileNumberText::fieldLength);
    if (kept == m_mobileNumber)
        return;
    m_mobileNumber = kept;
    m_mobileError.clear();
    emit changed();
}

// Takes effect at the next showing: onShown() uses the flag once and clears it, so this has to be
// called before the pop-up opens.
void VerificationPopUpview::askNumberFirst(const QString& typed)
{
    m_numberFirst = true;
    m_mobileNumber = typed.left(MobileNumberText::fieldLength);
    m_mobileError.clear();
    emit changed();
}

void VerificationPopUpview::onShown()
{
    m_otp.clear();
    // A held sign-in has no number on record here yet: ask for it first.
    m_asksForNumber = std::exchange(m_numberFirst, false) ||
                      (m_api.hasPendingToken() && CacheMemory::MobileNumber.isEmpty());
    // Only the number step replaces the message; otherwise the text given through setMessageText()
    // stays.
    if (m_asksForNumber)
        m_messageText = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Enter your mobile number to receive a one-time code."));
    emit changed();
}

void VerificationPopUpview::Submit()
{
    if (!ready() || m_asksForNumber)
        return;
    UiServices& ui = m_ui;
    // The outcome is read from state, not from a return value: a held sign-in has succeeded once
    // its token is no longer pending, the other road once an auth token is stored.
    if (m_api.hasPendingToken()) {
        APIManager& api = m_api;
        loop().start(RequestGuard::run(ui, m_api.VerifyOTP(CacheMemory::MobileNumber),
                                       [&api] { return !api.hasPendingToken(); }));
        return;
    }
    // Without a cached number nothing is sent (and nothing is said).
    if (!cachedNumber())
        return;
    loop().start(RequestGuard::run(ui, m_api.VerifyMobileNumber(cachedNumber(), m_otp),
                                   [] { return StoredSettingsManager::GetAuthToken().has_value(); }));
}

void VerificationPopUpview::SendCode()
{
    if (!ready())
        return;
    // A number that cannot be read is reported beside the field, and no request starts.
    const MobileNumberText::Reading typed = MobileNumberText::read(m_mobileNumber);
    if (!typed.problem.isEmpty()) {
        m_mobileError = typed.problem;
        emit changed();
        return;
    }
    UiServices& ui = m_ui;
    // sendCode() clears m_asksForNumber only when a code is on its way, so the flag doubles as the
    // success test.
    loop().start(RequestGuard::run(ui, sendCode(typed.number), [this] { return !m_asksForNumber; }));
}

Task VerificationPopUpview::sendCode(QString number)
{
    if (!m_api.hasPendingToken()) {
        // No sign-in held: the code of a mobile sign-in, which verifies the number too.
        bool sent = false;
        // The callback writes to a local of this coroutine, which stays alive across the wait; the
        // step changes only after the call has ended.
        co_await m_api.LoginWithMobileNumber(number, [&sent](const Response<SubResponse>& reply) {
            sent = reply.isValid();
        });
        if (sent) {
            m_asksForNumber = false;
            emit changed();
        }
        co_return;
    }
    // SendOTP() reports through its text callback, so success is worked out afterwards from the
    // cached number and the message. If either check fails, the number step stays open for another
    // try.
    co_await m_api.SendOTP(number, [this](const QString& text) { setMessageText(text); });
    // A code is on its way once the call has cached the number and written its message.
    if (CacheMemory::MobileNumber == number && m_messageText != WebText::OTP_SENT) {
        m_asksForNumber = false;
        emit changed();
    }
}

// Follows the same two roads as sendCode(), but with the cached number and without changing the
// step.
void VerificationPopUpview::ResendOTP()
{
    if (!ready())
        return;
    const auto number = cachedNumber();
    // Logs only whether a number is cached, which keeps the number itself out of the log.
    qCDebug(lcScreens) << "Mobile number at resend otp : " << (number ? QStringLiteral("(cached)") : QStringLiteral("(none)"));
    if (!number)
        return;
    if (m_api.hasPendingToken()) {
        loop().start(m_api.SendOTP(number, [this](const QString& text) { setMessageText(text); }));
        return;
    }
    loop().start(m_api.LoginWithMobileNumber(number, [this](const Response<SubResponse>& reply) { ResendOTPCallBack(reply); }));
}

void VerificationPopUpview::ResendOTPCallBack(const Response<SubResponse>& reply)
{
    // A refusal was alerted by the call already: the player sees it once.
    if (!m_ui.isAlertShowing())
        m_ui.showAlert(reply.message);
}

void VerificationPopUpview::DisableVerificationPanel()
{
    if (!ready())
        return;
    m_api.beginRoad();
    Close();
}

// The message is cleared too, so the next account does not see text written for this one.
void VerificationPopUpview::clearAccount()
{
    m_otp.clear();
    m_mobileNumber.clear();
    m_messageText.clear();
    m_asksForNumber = false;
    m_isGoogleSignIn = false;
    emit changed();
}

} // namespace rummy
