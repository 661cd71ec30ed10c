// The one-time code pop-up: the server's line, the six-digit code (it submits on the
// last digit), submit and resend; for a sign-in without a verified number it asks for
// the number first. Draws VerificationPopUpview.
import QtQuick
import Rummy.Common

PopUpFrame {
    id: root
    title: root.screen && root.screen.asksForNumber ? qsTr("Verify your mobile number") : qsTr("Enter the code")
    closeObjectName: "verificationCloseBtn"
    onClosed: root.screen.DisableVerificationPanel()

    Text {
        objectName: "verificationMessage"
        width: root.innerWidth
        wrapMode: Text.Wrap
        text: qsTranslate("Texts", root.screen ? root.screen.messageText : "")
        color: Theme.inkSoft
        font.family: Theme.family
        font.pixelSize: Theme.body
    }

    Column {
        width: root.innerWidth
        spacing: Theme.gapLarge
        visible: root.screen ? root.screen.asksForNumber : false
        // Hidden once the code is on its way: its field gives up the focus, which the
        // shell then hands to the code field.
        enabled: visible
        AppTextField {
            width: parent.width
            label: qsTr("Mobile number")
            prefix: "+91"
            inputObjectName: "verifyMobileField"
            inputMethodHints: Qt.ImhDialableCharactersOnly
            maximumLength: 24
            text: root.screen ? root.screen.mobileNumber : ""
            errorText: root.screen ? root.screen.mobileError : ""
            onEdited: (text) => root.screen.mobileNumber = text
            onAccepted: root.screen.SendCode()
        }
        PrimaryButton {
            objectName: "sendCodeBtn"
            width: parent.width
            text: qsTr("Send code")
            onClicked: root.screen.SendCode()
        }
    }

    Column {
        width: root.innerWidth
        spacing: Theme.gapLarge
        visible: root.screen ? !root.screen.asksForNumber : true
        enabled: visible
        AppTextField {
            width: parent.width
            label: qsTr("One-time code")
            placeholderText: qsTr("6 digits")
            inputObjectName: "OTPField"
            inputMethodHints: Qt.ImhDigitsOnly
            maximumLength: 6
            validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
            text: root.screen ? root.screen.otp : ""
            onEdited: (text) => root.screen.otp = text
            onAccepted: root.screen.Submit()
        }
        PrimaryButton {
            objectName: "submitBtn"
            width: parent.width
            text: qsTr("Verify")
            onClicked: root.screen.Submit()
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Text {
                text: qsTr("Didn't get it?")
                color: Theme.inkSoft
                font.family: Theme.family
                font.pixelSize: Theme.body
            }
            TextLink {
                objectName: "resendOTP"
                text: qsTr("Resend code")
                onClicked: root.screen.ResendOTP()
            }
        }
    }
}
