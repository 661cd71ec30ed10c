// The last step of password recovery. After a sign-in with the temporary password it
// takes the new password twice; from the recovery guide it says what comes next.
// Draws ResetPasswordPanelView.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null

    RecoveryStep {
        anchors.fill: parent
        visible: root.screen ? !root.screen.settingPassword : true
        screen: root.screen
        title: qsTr("Sign in with it")
        closeObjectName: "recoveryResetCloseBtn"
        step: 2
        body: qsTr("Sign in with your user name and the temporary password. It works once, within five minutes.")
        hint: qsTr("Right after that sign-in you choose your new password, and you are in.")
        buttonText: qsTr("Sign in")
        buttonObjectName: "recoveryDoneBtn"
        onClosed: root.screen.EnableAlertPanel()
        onProceed: root.screen.EnableAlertPanel()
    }

    PopUpFrame {
        id: form
        anchors.fill: parent
        visible: root.screen ? root.screen.settingPassword : false
        screen: root.screen
        title: qsTr("Choose a new password")
        closeObjectName: "resetPasswordCloseBtn"
        onClosed: root.screen.EnableAlertPanel()

        Text {
            width: form.innerWidth
            wrapMode: Text.Wrap
            text: qsTr("Your temporary password is used up. Choose the password you will sign in with from now on.")
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.body
        }
        AppTextField {
            width: form.innerWidth
            label: qsTr("New password")
            placeholderText: qsTr("At least 6 characters")
            inputObjectName: "resetNewPasswordField"
            revealable: true
            text: root.screen ? root.screen.newPassword : ""
            onEdited: (text) => root.screen.newPassword = text
        }
        AppTextField {
            width: form.innerWidth
            label: qsTr("Confirm new password")
            inputObjectName: "resetConfirmPasswordField"
            revealable: true
            text: root.screen ? root.screen.confirmPassword : ""
            onEdited: (text) => root.screen.confirmPassword = text
            onAccepted: root.screen.SetPassword()
        }
        PrimaryButton {
            objectName: "resetPasswordBtn"
            width: form.innerWidth
            text: qsTr("Set password and sign in")
            onClicked: root.screen.SetPassword()
        }
    }
}
