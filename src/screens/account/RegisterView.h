#pragma once
// The registration screen: user name, mobile number, password and an optional referral
// code. The server's message is shown whatever the outcome; a valid reply texts a code to
// the new account's number, and the code signs in.
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"

namespace rummy {

class APIManager;
class GoogleLogin;
class UiServices;
class VerificationPopUpview;

class RegisterView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* google READ google NOTIFY fieldsChanged)
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY fieldsChanged)
    Q_PROPERTY(QString mobileNumber READ mobileNumber WRITE setMobileNumber NOTIFY fieldsChanged)
    Q_PROPERTY(QString mobileError READ mobileError NOTIFY fieldsChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString referralCode READ referralCode WRITE setReferralCode NOTIFY fieldsChanged)
    Q_PROPERTY(bool canVerify READ canVerify NOTIFY fieldsChanged)

public:
    RegisterView(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent = nullptr);

    QString username() const { return m_username; }
    void setUsername(const QString& text);
    QString mobileNumber() const { return m_mobileNumber; }
    void setMobileNumber(const QString& text); // as typed; read as a mobile number on Register
    QString mobileError() const { return m_mobileError; }
    QString password() const { return m_password; }
    void setPassword(const QString& text);
    QString referralCode() const { return m_referralCode; }
    void setReferralCode(const QString& text);

    Q_INVOKABLE void Register();
    // Back to sign-in: the exit now, the sign-in screen 0.6 s later.
    Q_INVOKABLE void EnableLoginPanel();
    // The code pop-up for the typed number: an account made before whose number is not
    // verified yet (its control shows once the pop-up is known).
    Q_INVOKABLE void EnableVerificationPanel();
    bool canVerify() const { return m_verification != nullptr; }
    void setVerificationPopUp(VerificationPopUpview* popUp);

    QObject* panelEffect() const { return m_panelEffect; }

    // The Google road (its button shows when set).
    QObject* google() const;
    void setGoogleLogin(GoogleLogin* google);
    Q_INVOKABLE void GoogleSignIn();

signals:
    void fieldsChanged();

private:
    bool ready() const { return showing() && !closing(); }
    static Task backToLogin(RegisterView* self);
    void setField(QString& field, const QString& text);

    SlidingEffect* m_panelEffect = nullptr;
    GoogleLogin* m_google = nullptr;
    VerificationPopUpview* m_verification = nullptr;
    APIManager& m_api;
    UiServices& m_ui;
    QString m_username;
    QString m_mobileNumber;
    QString m_mobileError;
    QString m_password;
    QString m_referralCode;
    ScopedTask m_back;
};

} // namespace rummy
