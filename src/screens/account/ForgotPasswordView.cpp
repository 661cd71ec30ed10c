/*
 * Takes a user name, asks the server to start password recovery and closes from the call's
 * callback. The other way out is the recovery guide, which replaces this screen. Submitting,
 * closing and moving on are all refused once the screen is closing.
 */
#include "screens/account/ForgotPasswordView.h"

#include "foundation/UiServices.h"
#include "screens/account/RequestGuard.h"
#include "webapi/APIManager.h"

namespace rummy {

ForgotPasswordView::ForgotPasswordView(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::forgotPasswordView,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/ForgotPasswordView.qml")), Orientation::Portrait,
             parent)
    , m_api(api)
    , m_ui(ui)
{
    m_panelEffect = new ScalingEffect(loop, 1.0, this);
    addEffect(m_panelEffect);
}

void ForgotPasswordView::setUsername(const QString& text)
{
    // Stops a two-way binding from signalling again when the view writes back the value it was
    // just given.
    if (text == m_username)
        return;
    m_username = text;
    emit fieldsChanged();
}

void ForgotPasswordView::Submit()
{
    // The name is not checked here, so an empty one is sent as well.
    if (!ready())
        return;
    UiServices& ui = m_ui;
    // The call alerts the server's answer either way; silence means it failed.
    loop().start(RequestGuard::run(ui, m_api.ForgotPassword(m_username, [this] { Close(); }),
                                   [&ui] { return ui.isAlertShowing(); }));
}

void ForgotPasswordView::CloseScreen()
{
    if (ready())
        Close();
}

void ForgotPasswordView::EnableForgotPasswordOTPPanel()
{
    if (!ready())
        return;
    Close();
    m_ui.showScreen(Screens::forgetPasswordOTPView);
}

} // namespace rummy
