#pragma once
// Forgot password: the user name (or mobile number) goes to the server, which sends a
// temporary password to the account's mobile; on a valid reply the screen closes and
// the server's message shows.
#include "effects/ScalingEffect.h"
#include "shell/Screen.h"

namespace rummy {

class APIManager;
class UiServices;

class ForgotPasswordView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY fieldsChanged)

public:
    ForgotPasswordView(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent = nullptr);

    QString username() const { return m_username; }
    void setUsername(const QString& text);

    Q_INVOKABLE void Submit();
    Q_INVOKABLE void CloseScreen();
    // To the recovery guide: this screen closes, its first step opens.
    Q_INVOKABLE void EnableForgotPasswordOTPPanel();

    QObject* panelEffect() const { return m_panelEffect; }

signals:
    void fieldsChanged();

protected:
    // Closed half-way or done: the next road starts from an empty field.
    void onHidden() override { setUsername({}); }

private:
    bool ready() const { return showing() && !closing(); }

    ScalingEffect* m_panelEffect = nullptr;
    APIManager& m_api;
    UiServices& m_ui;
    QString m_username;
};

} // namespace rummy
