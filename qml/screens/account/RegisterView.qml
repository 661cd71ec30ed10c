// Registration: user name, mobile number, password and an optional referral code.
// Draws RegisterView.
import QtQuick
import Rummy.Common

SignInColumn {
    id: root
    title: qsTr("Create your account")
    subtitle: qsTr("Play cash and practice tables under your own name")

    AppTextField {
        width: root.innerWidth
        label: qsTr("User name")
        placeholderText: qsTr("3 to 20 letters or digits")
        inputObjectName: "registerUsernameField"
        text: root.screen ? root.screen.username : ""
        onEdited: (text) => root.screen.username = text
    }
    AppTextField {
        width: root.innerWidth
        label: qsTr("Mobile number")
        prefix: "+91"
        placeholderText: qsTr("10-digit mobile number")
        inputObjectName: "registerMobileField"
        inputMethodHints: Qt.ImhDialableCharactersOnly
        maximumLength: 24
        text: root.screen ? root.screen.mobileNumber : ""
        errorText: root.screen ? root.screen.mobileError : ""
        onEdited: (text) => root.screen.mobileNumber = text
    }
    AppTextField {
        width: root.innerWidth
        label: qsTr("Password")
        placeholderText: qsTr("At least 6 characters")
        inputObjectName: "registerPasswordField"
        revealable: true
        text: root.screen ? root.screen.password : ""
        onEdited: (text) => root.screen.password = text
    }
    AppTextField {
        width: root.innerWidth
        label: qsTr("Referral code (optional)")
        placeholderText: qsTr("A friend's code")
        inputObjectName: "referralCodeField"
        text: root.screen ? root.screen.referralCode : ""
        onEdited: (text) => root.screen.referralCode = text
        onAccepted: root.screen.Register()
    }
    PrimaryButton {
        objectName: "registerBtn"
        width: root.innerWidth
        text: qsTr("Register")
        onClicked: root.screen.Register()
    }
    GoogleButton {
        objectName: "registerGmailLoginBtn"
        width: root.innerWidth
        visible: root.screen ? root.screen.google !== null : false
        google: root.screen ? root.screen.google : null
        onClicked: root.screen.GoogleSignIn()
    }
    Text {
        objectName: "registerGoogleProblem"
        width: root.innerWidth
        visible: text.length > 0
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: root.screen && root.screen.google ? root.screen.google.problemText : ""
        color: Theme.errorRed
        font.family: Theme.family
        font.pixelSize: Theme.caption
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        visible: root.screen ? root.screen.canVerify : false
        Text {
            text: qsTr("Registered before?")
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.body
        }
        TextLink {
            objectName: "registerVerifyLink"
            text: qsTr("Verify your mobile")
            onClicked: root.screen.EnableVerificationPanel()
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Text {
            text: qsTr("Already playing?")
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.body
        }
        TextLink {
            objectName: "backToLoginLink"
            text: qsTr("Sign in")
            onClicked: root.screen.EnableLoginPanel()
        }
    }
}
