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
    implicitWidth: Math.max(96, Math.max(label.implicitWidth, detailLabel.width) + 24)
    implicitHeight: Math.max(detail.length > 0 ? 54 : 40, lines.implicitHeight + 12)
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
        id: lines
        anchors.centerIn: parent
        Text {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.text
            color: "white"
            font.pixelSize: Stage.px(17)
            font.bold: true
        }
        Text {
            id: detailLabel
            objectName: button.objectName.length > 0 ? button.objectName + "Detail" : ""
            anchors.horizontalCenter: parent.horizontalCenter
            visible: button.detail.length > 0
            // Wraps rather than reach over the rail beside the button.
            width: Math.min(implicitWidth, 100)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: button.detail
            color: "#fff3e0"
            font.pixelSize: Stage.px(12)
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.pressed()
    }
}
