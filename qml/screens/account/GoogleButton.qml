// The Google road's button: white with the four-colour G; when no Google client is
// configured it says that Google sign-in is unavailable and does nothing. While the
// browser holds the road it reads "Continue in your browser…" with a Cancel.
import QtQuick
import Rummy.Common

Rectangle {
    id: button
    property QtObject google: null
    readonly property bool available: google ? google.available : false
    readonly property bool waiting: google ? google.waitingForBrowser : false
    readonly property alias text: label.text
    signal clicked()
    height: Theme.controlHeight
    radius: height / 2
    color: area.pressed && available ? "#eeeeee" : "white"
    border.color: "#c8c8c8"
    opacity: available ? 1 : 0.6
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    activeFocusOnTab: true
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()
    FocusRing {}
    Row {
        anchors.centerIn: parent
        spacing: 10
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "<font color='#4285F4'>G</font>"
            textFormat: Text.StyledText
            font.family: Theme.family
            font.pixelSize: Theme.heading + 2
            font.bold: true
            visible: button.available
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: !button.available ? qsTr("Google sign-in is unavailable")
                  : button.waiting ? qsTr("Continue in your browser…") : qsTr("Continue with Google")
            color: "#3c4043"
            font.family: Theme.family
            font.pixelSize: Theme.body
            font.bold: true
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.available && !button.waiting
        onClicked: button.clicked()
    }
    TextLink {
        objectName: "googleCancelBtn"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: button.waiting
        text: qsTr("Cancel")
        onClicked: button.google.CancelSignIn()
    }
}
