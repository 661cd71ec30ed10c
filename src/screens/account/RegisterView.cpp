/*
 * Gathers the registration fields, checks the mobile number on the device and sends the rest as
 * typed for the server to judge. Register runs through RequestGuard::run and can lead to the
 * verification pop-up, which can also be opened directly with the typed number. The way back to
 * sign-in is a short timed task that plays the exit before the screens are swapped. Actions are
 * ignored while the screen is hidden or closing.
 */
#include "screens/account/RegisterView.h"

#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "screens/account/GoogleLogin.h"
#include "screens/account/MobileNumberText.h"
#include "screens/account/RequestGuard.h"
#include "screens/account/VerificationPopUpview.h"
#include "webapi/APIManager.h"

namespace rummy {

RegisterView::RegisterView(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::registerView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/RegisterView.qml")),
             Orientation::Portrait, parent)
    , m_api(api)
    , m_ui(ui)
{
    m_panelEffect = new SlidingEffect(loop, QPointF(0, 900), QPointF(0, 0), this);
    addEffect(m_panelEffect);
}

// Shared by the setters: the field is passed by reference and written only when the text differs,
// so setting the same text again emits nothing.
void RegisterView::setField(QString& field, const QString& text)
{
    if (field == text)
        return;
    field = text;
    emit fieldsChanged();
}

void RegisterView::setUsername(const QString& text) { setField(m_username, text); }
void RegisterView::setPassword(const QString& text) { setField(m_password, text); }
void RegisterView::setReferralCode(const QString& text) { setField(m_referralCode, text); }

void RegisterView::setMobileNumber(const QString& text)
{
    const QString kept = text.left(MobileNumberText::fieldLength);
    if (kept == m_mobileNumber)
        return;
    // Cleared before setField, whose one signal then covers both the number and the error.
    m_mobileError.clear();
    setField(m_mobileNumber, kept);
}

void RegisterView::Register()
{
    if (!ready())
        return;
    // A refused number stops here with its line on the screen, and no request is made. "098765
    // 43210" passes and is sent as 9876543210.
    const MobileNumberText::Reading mobile = MobileNumberText::read(m_mobileNumber);
    if (!mobile.problem.isEmpty()) {
        m_mobileError = mobile.problem;
        emit fieldsChanged();
        return;
    }
    // A code that is empty or only spaces is passed as no code at all.
    const std::optional<QString> referral = m_referralCode.trimmed().isEmpty() ? std::nullopt
                                                                               : std::optional<QString>(m_referralCode);
    UiServices& ui = m_ui;
    auto verifyMobile = [&ui] { ui.showScreen(Screens::verificationPopUpView); };
    // Registering may leave a stored token or one pending until the number is verified; either
    // satisfies the check. It captures the API object itself and not this view.
    loop().start(RequestGuard::run(m_ui, m_api.Register(m_username, m_password, mobile.number, referral, verifyMobile),
                                   [&api = m_api] { return StoredSettingsManager::GetAuthToken() || api.hasPendingToken(); }));
}

void RegisterView::EnableLoginPanel()
{
    if (!ready())
        return;
    m_back = loop().start(backToLogin(this));
}

Task RegisterView::backToLogin(RegisterView* self)
{
    // The exit effect gets disableDelay to play. The login screen is then shown before this one is
    // hidden, so there is no gap with neither on screen. The view is used again after the wait and
    // must still exist then.
    self->PlayExit();
    co_await seconds(disableDelay);
    self->m_ui.showScreen(Screens::loginView);
    self->Hide();
}

void RegisterView::EnableVerificationPanel()
{
    if (!ready() || !m_verification)
        return;
    // The pop-up gets the number before it is shown. This is the text as typed, not the ten-digit
    // reading that Register sends.
    m_verification->askNumberFirst(m_mobileNumber);
    m_ui.showScreen(Screens::verificationPopUpView);
}

void RegisterView::setVerificationPopUp(VerificationPopUpview* popUp)
{
    // Not owned here. Until it is set, EnableVerificationPanel does nothing.
    m_verification = popUp;
    emit fieldsChanged();
}

QObject* RegisterView::google() const { return m_google; }

void RegisterView::setGoogleLogin(GoogleLogin* google)
{
    // The google property is notified by fieldsChanged, so the signal is what makes the screen
    // read the new pointer.
    m_google = google;
    emit fieldsChanged();
}

void RegisterView::GoogleSignIn()
{
    if (m_google && showing() && !closing())
        m_google->OnSignIn();
}

} // namespace rummy
