// A rounded table button; `pressed` forwards the tap. `detail`, when set, is a
// smaller second line under the label (what the action costs). Tab reaches it;
// Enter or Space presses it.
import QtQuick
import Rummy.Common

Rectangle {
    id: button
    property string text: ""
    property string detail: ""
    property color tint: "#2e7d32"
    signal pressed()
    implicitWidth: Math.max(96, Math.max(label.implicitWidth, detailLabel.implicitWidth) + 28)
    implicitHeight: detail.length > 0 ? 54 : 40
    radius: detail.length > 0 ? 16 : height / 2
    color: area.pressed ? Qt.darker(tint, 1.3) : tint
    border.color: Qt.lighter(tint, 1.5)
    border.width: 2
    Accessible.role: Accessible.Button
    Accessible.name: detail.length > 0 ? text + ", " + detail : text
    Accessible.onPressAction: button.pressed()
    activeFocusOnTab: true
    Keys.onReturnPressed: button.pressed()
    Keys.onEnterPressed: button.pressed()
    Keys.onSpacePressed: button.pressed()
    FocusRing {}

    Column {
        anchors.centerIn: parent
        Text {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.text
            color: "white"
            font.pixelSize: 17
            font.bold: true
        }
        Text {
            id: detailLabel
            objectName: button.objectName.length > 0 ? button.objectName + "Detail" : ""
            anchors.horizontalCenter: parent.horizontalCenter
            visible: button.detail.length > 0
            text: button.detail
            color: "#fff3e0"
            font.pixelSize: 12
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.pressed()
    }
}
