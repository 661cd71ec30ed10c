// A rounded button of the app's own screens; `pressed` forwards the tap.
import QtQuick

Rectangle {
    id: button
    property string text: ""
    property color tint: "#2e7d32"
    signal pressed()
    implicitWidth: Math.max(140, label.implicitWidth + 40)
    implicitHeight: 52
    radius: height / 2
    color: area.pressed ? Qt.darker(tint, 1.3) : tint
    border.color: Qt.lighter(tint, 1.5)
    border.width: 2

    Text {
        id: label
        anchors.centerIn: parent
        text: button.text
        color: "white"
        font.pixelSize: 20
        font.bold: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.pressed()
    }
}
