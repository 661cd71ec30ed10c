#pragma once
// The last step of password recovery. Opened by a sign-in with the temporary password,
// it takes the new password twice and sets it; the held sign-in then goes on to the
// lobby. Opened from the recovery guide, it only says what comes next and sends nothing.
#include "effects/ScalingEffect.h"
#include "shell/Screen.h"

namespace rummy {

class APIManager;
class UiServices;

class ResetPasswordPanelView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)
    Q_PROPERTY(bool settingPassword READ settingPassword NOTIFY changed)
    Q_PROPERTY(QString newPassword MEMBER m_new NOTIFY changed)
    Q_PROPERTY(QString confirmPassword MEMBER m_confirm NOTIFY changed)

public:
    ResetPasswordPanelView(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent = nullptr);

    QObject* panelEffect() const { return m_panelEffect; }
    bool settingPassword() const { return m_settingPassword; }
    Q_INVOKABLE void SetPassword();
    Q_INVOKABLE void EnableAlertPanel();

signals:
    void changed();

protected:
    void onShown() override;

private:
    ScalingEffect* m_panelEffect = nullptr;
    APIManager& m_api;
    UiServices& m_ui;
    bool m_settingPassword = false;
    QString m_new, m_confirm;
};

} // namespace rummy
