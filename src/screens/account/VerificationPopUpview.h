#pragma once
// The one-time code pop-up. After a mobile sign-in it takes the code sent to the cached
// number; after a password (or Google) sign-in whose account has no verified number it
// first asks for the number, sends a code to it with the held sign-in, then takes the
// code. Opened from the registration screen it asks for the number too, and the code
// sent to it signs that account in and verifies the number. The code field keeps six digits and submits on the last; it is emptied on
// every show.
#include "foundation/Response.h"
#include "foundation/SubResponse.h"
#include "effects/ScalingEffect.h"
#include "shell/Screen.h"
#include "webapi/ApiScreens.h"

namespace rummy {

class APIManager;
class UiServices;

class VerificationPopUpview : public Screen, public VerificationPopUp
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ panelEffect CONSTANT)
    Q_PROPERTY(QString messageText READ messageText NOTIFY changed)
    Q_PROPERTY(QString otp READ otp WRITE setOtp NOTIFY changed)
    Q_PROPERTY(QString mobileNumber READ mobileNumber WRITE setMobileNumber NOTIFY changed)
    Q_PROPERTY(QString mobileError READ mobileError NOTIFY changed)
    Q_PROPERTY(bool asksForNumber READ asksForNumber NOTIFY changed)

public:
    static constexpr int codeLength = 6;

    VerificationPopUpview(FrameLoop& loop, APIManager& api, UiServices& ui, QObject* parent = nullptr);

    // VerificationPopUp
    void setMessageText(const QString& text) override;
    QString otpFieldText() const override { return m_otp; }
    bool isGoogleSignIn() const override { return m_isGoogleSignIn; }

    QString messageText() const { return m_messageText; }
    QString otp() const { return m_otp; }
    // Digits only; the sixth submits.
    void setOtp(const QString& text);
    QString mobileNumber() const { return m_mobileNumber; }
    // The number field as typed; read as a mobile number when the code is asked for.
    void setMobileNumber(const QString& text);
    QString mobileError() const { return m_mobileError; }
    bool asksForNumber() const { return m_asksForNumber; }
    void setGoogleSignIn() { m_isGoogleSignIn = true; } // stays set for the run
    // The next show asks for the number first, `typed` filled in.
    void askNumberFirst(const QString& typed);

    Q_INVOKABLE void Submit();
    Q_INVOKABLE void SendCode();
    Q_INVOKABLE void ResendOTP();
    // Closed by the player: the held sign-in and what was typed go.
    Q_INVOKABLE void DisableVerificationPanel();
    // Nothing typed or told stays for the next road (on hiding, and when the account ends).
    void clearAccount();
    void ResendOTPCallBack(const Response<SubResponse>& reply);

    QObject* panelEffect() const { return m_panelEffect; }

signals:
    void changed();

protected:
    void onShown() override;
    void onHidden() override { clearAccount(); }

private:
    bool ready() const { return showing() && !closing(); }
    Task sendCode(QString number);

    ScalingEffect* m_panelEffect = nullptr;
    APIManager& m_api;
    UiServices& m_ui;
    QString m_messageText;
    QString m_otp;
    QString m_mobileNumber;
    QString m_mobileError;
    bool m_asksForNumber = false;
    bool m_numberFirst = false;
    bool m_isGoogleSignIn = false;
};

} // namespace rummy
