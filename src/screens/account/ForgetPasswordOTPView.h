#pragma once
// The first step of the recovery guide, opened from the forgot-password screen: where
// the temporary password goes and how long it takes. It sends nothing; its button
// closes it and opens the next step.
#include "effects/ScalingEffect.h"
#include "shell/Screen.h"

namespace rummy {

class UiServices;

class ForgetPasswordOTPView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)

public:
    ForgetPasswordOTPView(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    QObject* panelEffect() const { return m_panelEffect; }
    Q_INVOKABLE void EnableResetPasswordPanel();
    Q_INVOKABLE void CloseScreen();

private:
    ScalingEffect* m_panelEffect = nullptr;
    UiServices& m_ui;
};

} // namespace rummy
