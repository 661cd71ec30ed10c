/*
 * Turns the fields and buttons of the sign-in screen into API calls and screen changes. The
 * setters store what is typed and emit fieldsChanged only when the stored value differs. The
 * sign-in calls run as tasks on the frame loop through RequestGuard::run, each with a check on
 * outside state: the verification pop-up being on screen, or an auth token being stored or
 * pending. A tap while the screen is hidden or closing does nothing.
 */
#include "screens/account/LoginView.h"

#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "screens/account/GoogleLogin.h"
#include "screens/account/MobileNumberText.h"
#include "screens/account/RequestGuard.h"
#include "webapi/APIManager.h"

namespace rummy {

LoginView::LoginView(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::loginView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/LoginView.qml")),
             Orientation::Portrait, parent)
    , m_api(api)
    , m_ui(ui)
{
    m_panelEffect = new SlidingEffect(loop, QPointF(0, 900), QPointF(0, 0), this);
    addEffect(m_panelEffect);
}

void LoginView::setMobileNumber(const QString& text)
{
    // The cut text is what gets compared, so a 25th character added at the end changes nothing and
    // emits nothing.
    const QString kept = text.left(MobileNumberText::fieldLength);
    if (kept == m_mobileNumber)
        return;
    m_mobileNumber = kept;
    m_mobileError.clear();
    emit fieldsChanged();
}

void LoginView::setUsername(const QString& text)
{
    if (text == m_username)
        return;
    m_username = text;
    emit fieldsChanged();
}

void LoginView::setPassword(const QString& text)
{
    if (text == m_password)
        return;
    m_password = text;
    emit fieldsChanged();
}

void LoginView::setPasswordRoad(bool on)
{
    if (on == m_passwordRoad)
        return;
    m_passwordRoad = on;
    emit fieldsChanged();
}

void LoginView::LoginWithMobileNumber()
{
    if (!ready())
        return;
    // The field keeps the text as typed and only the reading is sent: "+91 98765-43210" goes out
    // as 9876543210.
    const MobileNumberText::Reading typed = MobileNumberText::read(m_mobileNumber);
    if (!typed.problem.isEmpty()) {
        m_mobileError = typed.problem;
        emit fieldsChanged();
        return;
    }
    // The check captures the service itself and not this view, so it does not depend on the view
    // when it runs.
    UiServices& ui = m_ui;
    loop().start(RequestGuard::run(ui, m_api.LoginWithMobileNumber(typed.number), [&ui] {
        return ui.isScreenShowing(Screens::verificationPopUpView);
    }));
}

void LoginView::Login()
{
    if (!ready())
        return;
    UiServices& ui = m_ui;
    APIManager& api = m_api;
    auto verifyMobile = [&ui] { ui.showScreen(Screens::verificationPopUpView); };
    // A token that is still pending counts as well as a stored one, since a sign-in may have to
    // pass through the verification pop-up first.
    loop().start(RequestGuard::run(ui, m_api.Login(m_username, m_password, verifyMobile), [&ui, &api] {
        return StoredSettingsManager::GetAuthToken().has_value() || api.hasPendingToken();
    }));
}

void LoginView::LoginAsGuest()
{
    if (!ready())
        return;
    qCInfo(lcScreens) << "guest sign-in";
    // This callback does hold the view, which must outlive the call. Setting an empty number also
    // clears an error shown under it.
    loop().start(RequestGuard::run(m_ui, m_api.LoginAsGuest([this] { setMobileNumber({}); }),
                                   [] { return StoredSettingsManager::GetAuthToken().has_value(); }));
}

void LoginView::EnableRegisterPanel()
{
    if (!ready())
        return;
    // Registration replaces this screen, while the forgot-password and code screens are shown
    // without closing it.
    Close();
    m_ui.showScreen(Screens::registerView);
}

void LoginView::EnableForgotPasswordPanel()
{
    if (ready())
        m_ui.showScreen(Screens::forgotPasswordView);
}

void LoginView::EnableOTPVerificationPanel()
{
    if (ready())
        m_ui.showScreen(Screens::verificationPopUpView);
}

QObject* LoginView::google() const { return m_google; }

void LoginView::setGoogleLogin(GoogleLogin* google)
{
    // Kept as a plain pointer, not owned here; null makes GoogleSignIn do nothing.
    m_google = google;
    emit fieldsChanged();
}

void LoginView::GoogleSignIn()
{
    if (m_google && showing() && !closing())
        m_google->OnSignIn();
}

} // namespace rummy
