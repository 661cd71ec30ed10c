#pragma once
// The sign-in screen. The main road is the mobile number and a one-time code (the
// verification pop-up takes the code); password sign-in stands beside it, and a guest
// sign-in is the quickest road to practice play. The fields are kept here, so a failed
// call loses nothing typed; the server judges every field.
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"

namespace rummy {

class APIManager;
class GoogleLogin;
class UiServices;

class LoginView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* google READ google NOTIFY fieldsChanged)
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)
    Q_PROPERTY(QString mobileNumber READ mobileNumber WRITE setMobileNumber NOTIFY fieldsChanged)
    Q_PROPERTY(QString mobileError READ mobileError NOTIFY fieldsChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY fieldsChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
    Q_PROPERTY(bool passwordRoad READ passwordRoad WRITE setPasswordRoad NOTIFY fieldsChanged)

public:
    LoginView(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent = nullptr);

    // The number field as typed (or pasted); it is read as a mobile number on "Get OTP".
    QString mobileNumber() const { return m_mobileNumber; }
    void setMobileNumber(const QString& text);
    // Why the typed number was refused; empties as the field is edited.
    QString mobileError() const { return m_mobileError; }
    QString username() const { return m_username; }
    void setUsername(const QString& text);
    QString password() const { return m_password; }
    void setPassword(const QString& text);
    bool passwordRoad() const { return m_passwordRoad; }
    void setPasswordRoad(bool on);

    Q_INVOKABLE void LoginWithMobileNumber();
    Q_INVOKABLE void Login();
    Q_INVOKABLE void LoginAsGuest();
    Q_INVOKABLE void EnableRegisterPanel();
    Q_INVOKABLE void EnableForgotPasswordPanel();
    Q_INVOKABLE void EnableOTPVerificationPanel();

    QObject* panelEffect() const { return m_panelEffect; }

    // The Google road (its button shows when set).
    QObject* google() const;
    void setGoogleLogin(GoogleLogin* google);
    Q_INVOKABLE void GoogleSignIn();

signals:
    void fieldsChanged();

private:
    bool ready() const { return showing() && !closing(); }

    SlidingEffect* m_panelEffect = nullptr;
    GoogleLogin* m_google = nullptr;
    APIManager& m_api;
    UiServices& m_ui;
    QString m_mobileNumber;
    QString m_mobileError;
    QString m_username;
    QString m_password;
    bool m_passwordRoad = false;
};

} // namespace rummy
