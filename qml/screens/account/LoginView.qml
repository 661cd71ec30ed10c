// The sign-in screen: mobile number and one-time code first, password sign-in one tap
// away, then the guest road and registration. Draws LoginView.
import QtQuick
import Rummy.Common

SignInColumn {
    id: root
    title: qsTr("Welcome to Rummy")
    subtitle: root.screen && root.screen.passwordRoad ? qsTr("Sign in with your user name and password")
                                                      : qsTr("Sign in with your mobile number")

    Column {
        width: root.innerWidth
        spacing: root.gapY
        visible: root.screen ? !root.screen.passwordRoad : true

        AppTextField {
            width: parent.width
            label: qsTr("Mobile number")
            prefix: "+91"
            placeholderText: qsTr("10-digit mobile number")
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
            text: qsTr("Get OTP")
            onClicked: root.screen.LoginWithMobileNumber()
        }
    }

    Column {
        width: root.innerWidth
        spacing: root.gapY
        visible: root.screen ? root.screen.passwordRoad : false

        AppTextField {
            width: parent.width
            label: qsTr("User name or mobile number")
            placeholderText: qsTr("Your user name")
            inputObjectName: "usernameField"
            text: root.screen ? root.screen.username : ""
            onEdited: (text) => root.screen.username = text
        }
        AppTextField {
            width: parent.width
            label: qsTr("Password")
            placeholderText: qsTr("Your password")
            inputObjectName: "passwordField"
            revealable: true
            text: root.screen ? root.screen.password : ""
            onEdited: (text) => root.screen.password = text
            onAccepted: root.screen.Login()
        }
        PrimaryButton {
            objectName: "passwordLoginBtn"
            width: parent.width
            text: qsTr("Sign in")
            onClicked: root.screen.Login()
        }
        TextLink {
            objectName: "forgotPasswordLink"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Forgot password?")
            onClicked: root.screen.EnableForgotPasswordPanel()
        }
    }

    TextLink {
        objectName: "passwordRoadLink"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.screen && root.screen.passwordRoad ? qsTr("Use mobile number and OTP") : qsTr("Sign in with password")
        onClicked: root.screen.passwordRoad = !root.screen.passwordRoad
    }

    Row {
        width: root.innerWidth
        spacing: Theme.gap
        Rectangle { width: (parent.width - orText.implicitWidth) / 2 - Theme.gap; height: 1; color: Theme.paperEdge; anchors.verticalCenter: parent.verticalCenter }
        Text {
            id: orText
            text: qsTr("or")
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
        text: qsTr("Play as guest")
        onClicked: root.screen.LoginAsGuest()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Text {
            text: qsTr("New here?")
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.body
        }
        TextLink {
            objectName: "registerLink"
            text: qsTr("Create an account")
            onClicked: root.screen.EnableRegisterPanel()
        }
    }
}
