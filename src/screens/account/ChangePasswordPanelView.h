#pragma once
// Change password: the current password and the new one twice go to the server, whose
// message shows; a valid change closes the screen. The fields are not cleared.
#include "effects/ScalingEffect.h"
#include "shell/Screen.h"

namespace rummy {

class APIManager;
class UiServices;

class ChangePasswordPanelView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)
    Q_PROPERTY(QString currentPassword MEMBER m_current NOTIFY changed)
    Q_PROPERTY(QString newPassword MEMBER m_new NOTIFY changed)
    Q_PROPERTY(QString confirmPassword MEMBER m_confirm NOTIFY changed)

public:
    ChangePasswordPanelView(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent = nullptr);

    QObject* panelEffect() const { return m_panelEffect; }
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void DisableChangePasswordPanelView();

signals:
    void changed();

private:
    ScalingEffect* m_panelEffect = nullptr;
    APIManager& m_api;
    UiServices& m_ui;
    QString m_current, m_new, m_confirm;
};

} // namespace rummy
