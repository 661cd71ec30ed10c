#pragma once
// The last step of the recovery guide: the temporary password signs in and becomes the
// password, which the profile can change. It sends nothing; its button closes it,
// leaving the sign-in screen with the password road open.
#include "effects/ScalingEffect.h"
#include "shell/Screen.h"

namespace rummy {

class ResetPasswordPanelView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)

public:
    explicit ResetPasswordPanelView(FrameLoop& loop, QObject* parent = nullptr);

    QObject* panelEffect() const { return m_panelEffect; }
    Q_INVOKABLE void EnableAlertPanel();

private:
    ScalingEffect* m_panelEffect = nullptr;
};

} // namespace rummy
