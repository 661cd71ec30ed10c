// The recovery guide's first step: where the temporary password goes. Draws
// ForgetPasswordOTPView.
import QtQuick

RecoveryStep {
    id: root
    title: "Check your messages"
    closeObjectName: "recoveryCodeCloseBtn"
    step: 1
    body: "We text a 6-digit temporary password to the mobile number registered on your account. It usually arrives within a minute."
    hint: "Nothing yet? Make sure that number is the one in this phone, then send the password again from the forgot-password screen."
    buttonText: "I have it"
    buttonObjectName: "recoveryNextBtn"
    onClosed: root.screen.CloseScreen()
    onProceed: root.screen.EnableResetPasswordPanel()
}
