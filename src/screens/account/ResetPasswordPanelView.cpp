/*
 * Sets up a portrait panel with a scaling effect and closes it from its button; a press while it
 * is hidden or already closing is ignored.
 */
#include "screens/account/ResetPasswordPanelView.h"

#include "foundation/UiServices.h"

namespace rummy {

ResetPasswordPanelView::ResetPasswordPanelView(FrameLoop& loop, QObject* parent)
    : Screen(loop, Screens::resetPasswordPanelView,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/ResetPasswordPanelView.qml")),
             Orientation::Portrait, parent)
{
    m_panelEffect = new ScalingEffect(loop, 1.0, this);
    addEffect(m_panelEffect);
}

void ResetPasswordPanelView::EnableAlertPanel()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
