// A money state as a small coloured chip: "Credited" green, "Failed" red,
// "Pending" amber, anything else grey. Hidden when there is no word.
import QtQuick

Rectangle {
    id: root
    property string text: ""
    property string kind: ""
    readonly property color tone: Theme.statusColor(kind)
    visible: text.length > 0
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.14)
    border.color: tone
    border.width: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: root.tone
        font.family: Theme.family
        font.pixelSize: Stage.px(Theme.caption)
        font.bold: true
    }
}
