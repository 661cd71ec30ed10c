/*
 * Works in one of two modes, chosen at each showing by whether APIManager holds a pending reset.
 * With one, SetPassword() sends the typed pair; without one it does nothing. EnableAlertPanel() is
 * the way out of both.
 */
#include "screens/account/ResetPasswordPanelView.h"

#include "foundation/StoredSettingsManager.h"
#include "foundation/UiServices.h"
#include "screens/account/RequestGuard.h"
#include "webapi/APIManager.h"

namespace rummy {

ResetPasswordPanelView::ResetPasswordPanelView(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::resetPasswordPanelView,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/ResetPasswordPanelView.qml")),
             Orientation::Portrait, parent)
    , m_api(api)
    , m_ui(ui)
{
    m_panelEffect = new ScalingEffect(loop, 1.0, this);
    addEffect(m_panelEffect);
}

void ResetPasswordPanelView::onShown()
{
    // Read once per showing, so the mode stays put after the reset is spent. EnableAlertPanel()
    // therefore asks the API again before it drops anything.
    m_settingPassword = m_api.hasPendingReset();
    m_new.clear();
    m_confirm.clear();
    emit changed();
}

void ResetPasswordPanelView::SetPassword()
{
    if (!showing() || closing() || !m_settingPassword)
        return;
    // An alert already on display counts as the player having been told, so the guard adds no
    // second one.
    UiServices& ui = m_ui;
    loop().start(RequestGuard::run(ui, m_api.ResetPassword(m_new, m_confirm), [&ui] { return ui.isAlertShowing(); }));
}

void ResetPasswordPanelView::EnableAlertPanel()
{
    if (!showing() || closing())
        return;
    // Closed before the new password is set: the temporary password is spent, and the
    // sign-in it made goes with it.
    if (m_settingPassword && m_api.hasPendingReset())
        m_api.beginRoad();
    Close();
}

} // namespace rummy
