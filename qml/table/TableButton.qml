// A rounded table button; `pressed` forwards the tap.
import QtQuick

Rectangle {
    id: button
    property string text: ""
    property color tint: "#2e7d32"
    signal pressed()
    implicitWidth: Math.max(96, label.implicitWidth + 28)
    implicitHeight: 40
    radius: height / 2
    color: area.pressed ? Qt.darker(tint, 1.3) : tint
    border.color: Qt.lighter(tint, 1.5)
    border.width: 2
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.pressed()

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: "white"
        font.pixelSize: 17
        font.bold: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.pressed()
    }
}
