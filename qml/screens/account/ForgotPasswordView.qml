// Forgot password: the user name goes to the server, which texts a temporary password
// to the account's mobile. Draws ForgotPasswordView.
import QtQuick
import Rummy.Common

PopUpFrame {
    id: root
    title: qsTr("Forgot password")
    closeObjectName: "forgotCloseBtn"
    onClosed: root.screen.CloseScreen()

    Text {
        width: root.innerWidth
        wrapMode: Text.Wrap
        text: qsTr("Enter your user name or mobile number. We will text a temporary password to your registered mobile number; sign in with it once, within five minutes, and choose your new password.")
        color: Theme.inkSoft
        font.family: Theme.family
        font.pixelSize: Theme.body
    }
    AppTextField {
        width: root.innerWidth
        label: qsTr("User name or mobile number")
        inputObjectName: "forgotUsernameField"
        text: root.screen ? root.screen.username : ""
        onEdited: (text) => root.screen.username = text
        onAccepted: root.screen.Submit()
    }
    PrimaryButton {
        objectName: "forgotSubmitBtn"
        width: root.innerWidth
        text: qsTr("Send temporary password")
        onClicked: root.screen.Submit()
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Text {
            text: qsTr("Got a text from us?")
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.body
        }
        TextLink {
            objectName: "forgotGuideLink"
            text: qsTr("What next")
            onClicked: root.screen.EnableForgotPasswordOTPPanel()
        }
    }
}
