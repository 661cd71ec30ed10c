// The sign-in screen: mobile number and one-time code first, password sign-in one tap
// away, then the guest road and registration. Draws LoginView.
import QtQuick
import Rummy.Common

SignInColumn {
    id: root
    title: "Welcome to Rummy"
    subtitle: root.screen && root.screen.passwordRoad ? "Sign in with your user name and password"
                                                      : "Sign in with your mobile number"

    Column {
        width: root.innerWidth
        spacing: root.gapY
        visible: root.screen ? !root.screen.passwordRoad : true

        AppTextField {
            width: parent.width
            label: "Mobile number"
            prefix: "+91"
            placeholderText: "10-digit mobile number"
            inputObjectName: "mobileNumberField"
            inputMethodHints: Qt.ImhDialableCharactersOnly
            maximumLength: 24
            text: root.screen ? root.screen.mobileNumber : ""
            errorText: root.screen ? root.screen.mobileError : ""
            onEdited: (text) => root.screen.mobileNumber = text
            onAccepted: root.screen.LoginWithMobileNumber()
        }
        PrimaryButton {
            objectName: "loginBtn"
            width: parent.width
            text: "Get OTP"
            onClicked: root.screen.LoginWithMobileNumber()
        }
    }

    Column {
        width: root.innerWidth
        spacing: root.gapY
        visible: root.screen ? root.screen.passwordRoad : false

        AppTextField {
            width: parent.width
            label: "User name or mobile number"
            placeholderText: "Your user name"
            inputObjectName: "usernameField"
            text: root.screen ? root.screen.username : ""
            onEdited: (text) => root.screen.username = text
        }
        AppTextField {
            width: parent.width
            label: "Password"
            placeholderText: "Your password"
            inputObjectName: "passwordField"
            revealable: true
            text: root.screen ? root.screen.password : ""
            onEdited: (text) => root.screen.password = text
            onAccepted: root.screen.Login()
        }
        PrimaryButton {
            objectName: "passwordLoginBtn"
            width: parent.width
            text: "Sign in"
            onClicked: root.screen.Login()
        }
        TextLink {
            objectName: "forgotPasswordLink"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Forgot password?"
            onClicked: root.screen.EnableForgotPasswordPanel()
        }
    }

    TextLink {
        objectName: "passwordRoadLink"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.screen && root.screen.passwordRoad ? "Use mobile number and OTP" : "Sign in with password"
        onClicked: root.screen.passwordRoad = !root.screen.passwordRoad
    }

    Row {
        width: root.innerWidth
        spacing: Theme.gap
        Rectangle { width: (parent.width - orText.implicitWidth) / 2 - Theme.gap; height: 1; color: Theme.paperEdge; anchors.verticalCenter: parent.verticalCenter }
        Text {
            id: orText
            text: "or"
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.caption
        }
        Rectangle { width: (parent.width - orText.implicitWidth) / 2 - Theme.gap; height: 1; color: Theme.paperEdge; anchors.verticalCenter: parent.verticalCenter }
    }

    GoogleButton {
        objectName: "gmailLoginBtn"
        width: root.innerWidth
        visible: root.screen ? root.screen.google !== null : false
        google: root.screen ? root.screen.google : null
        onClicked: root.screen.GoogleSignIn()
    }
    Text {
        objectName: "googleProblem"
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

    PrimaryButton {
        objectName: "guestBtn"
        width: root.innerWidth
        kind: "secondary"
        text: "Play as guest"
        onClicked: root.screen.LoginAsGuest()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Text {
            text: "New here?"
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.body
        }
        TextLink {
            objectName: "registerLink"
            text: "Create an account"
            onClicked: root.screen.EnableRegisterPanel()
        }
    }
}
