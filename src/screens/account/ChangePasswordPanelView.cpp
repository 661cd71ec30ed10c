/*
 * Sends the current password and both entries of the new one, and closes the screen from the
 * call's callback. The two new entries are not compared here.
 */
#include "screens/account/ChangePasswordPanelView.h"

#include "foundation/UiServices.h"
#include "screens/account/RequestGuard.h"
#include "webapi/APIManager.h"

namespace rummy {

ChangePasswordPanelView::ChangePasswordPanelView(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::changePasswordPanelView,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/ChangePasswordPanelView.qml")),
             Orientation::Landscape, parent)
    , m_api(api)
    , m_ui(ui)
{
    m_panelEffect = new ScalingEffect(loop, 1.0, this);
    addEffect(m_panelEffect);
}

void ChangePasswordPanelView::Confirm()
{
    if (!showing() || closing())
        return;
    UiServices& ui = m_ui;
    // This callback takes no reply to record, so an alert on show is what tells the guard that the
    // server answered.
    loop().start(RequestGuard::run(ui, m_api.ChangePassword(m_current, m_new, m_confirm, [this] { Close(); }),
                                   [&ui] { return ui.isAlertShowing(); }));
}

void ChangePasswordPanelView::DisableChangePasswordPanelView()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
