// Change password: the current password and the new one twice. Draws ChangePasswordPanelView.
import QtQuick
import Rummy.Common

PopUpFrame {
    id: root
    title: qsTr("Change password")
    closeObjectName: "changePasswordCloseBtn"
    onClosed: root.screen.DisableChangePasswordPanelView()

    AppTextField {
        width: root.innerWidth
        label: qsTr("Current password")
        inputObjectName: "currentPasswordField"
        revealable: true
        text: root.screen ? root.screen.currentPassword : ""
        onEdited: (text) => root.screen.currentPassword = text
    }
    AppTextField {
        width: root.innerWidth
        label: qsTr("New password")
        inputObjectName: "newPasswordField"
        revealable: true
        text: root.screen ? root.screen.newPassword : ""
        onEdited: (text) => root.screen.newPassword = text
    }
    AppTextField {
        width: root.innerWidth
        label: qsTr("Confirm new password")
        inputObjectName: "confirmPasswordField"
        revealable: true
        text: root.screen ? root.screen.confirmPassword : ""
        onEdited: (text) => root.screen.confirmPassword = text
        onAccepted: root.screen.Confirm()
    }
    PrimaryButton {
        objectName: "confirmBtn"
        width: root.innerWidth
        text: qsTr("Change password")
        onClicked: root.screen.Confirm()
    }
}
