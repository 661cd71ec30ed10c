// The recovery guide's last step: the temporary password signs in and becomes the
// password. Draws ResetPasswordPanelView.
import QtQuick

RecoveryStep {
    id: root
    title: "Sign in with it"
    closeObjectName: "recoveryResetCloseBtn"
    step: 2
    body: "Sign in with your user name and the temporary password. From then on it is your password."
    hint: "To choose a password of your own, open your profile after signing in and pick Change password."
    buttonText: "Sign in"
    buttonObjectName: "recoveryDoneBtn"
    onClosed: root.screen.EnableAlertPanel()
    onProceed: root.screen.EnableAlertPanel()
}
