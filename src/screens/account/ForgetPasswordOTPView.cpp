/*
 * Shows one step of the password recovery guide and leads to the next, making no request of its
 * own.
 */
#include "screens/account/ForgetPasswordOTPView.h"

#include "foundation/UiServices.h"

namespace rummy {

ForgetPasswordOTPView::ForgetPasswordOTPView(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::forgetPasswordOTPView,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/ForgetPasswordOTPView.qml")),
             Orientation::Portrait, parent)
    , m_ui(ui)
{
    m_panelEffect = new ScalingEffect(loop, 1.0, this);
    addEffect(m_panelEffect);
}

void ForgetPasswordOTPView::EnableResetPasswordPanel()
{
    // Ignores taps once closing has begun, so a double tap cannot open the next screen twice.
    if (!showing() || closing())
        return;
    Close();
    m_ui.showScreen(Screens::resetPasswordPanelView);
}

void ForgetPasswordOTPView::CloseScreen()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
