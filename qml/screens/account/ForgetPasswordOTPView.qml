// The recovery guide's first step: where the temporary password goes. Draws
// ForgetPasswordOTPView.
import QtQuick

RecoveryStep {
    id: root
    title: qsTr("Check your messages")
    closeObjectName: "recoveryCodeCloseBtn"
    step: 1
    body: qsTr("We text a 6-digit temporary password to the mobile number registered on your account. It usually arrives within a minute.")
    hint: qsTr("Nothing yet? Make sure that number is the one in this phone, then send the password again from the forgot-password screen.")
    buttonText: qsTr("I have it")
    buttonObjectName: "recoveryNextBtn"
    onClosed: root.screen.CloseScreen()
    onProceed: root.screen.EnableResetPasswordPanel()
}
