// What one group of the hand holds, under its cards: "Pure sequence", "Sequence",
// "Set" or "Invalid", in a colour of its own. Empty text draws nothing.
import QtQuick
import Rummy.Common

Rectangle {
    id: label
    objectName: "groupLabel"
    property string text: ""
    // The least font size that paints at 10 px where the hand row is drawn.
    property int textFloor: Stage.least
    readonly property color tint: text === "Pure sequence" ? Theme.success
                                : text === "Sequence" ? Theme.sky
                                : text === "Set" ? Theme.goldDeep
                                : Theme.ruby
    visible: text.length > 0
    width: Math.max(64, caption.implicitWidth + 14)
    height: caption.implicitHeight + 4
    radius: height / 2
    color: tint
    border.color: Qt.lighter(tint, 1.4)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Text {
        id: caption
        anchors.centerIn: parent
        text: label.text
        color: "white"
        font.family: Theme.family
        font.pixelSize: Math.max(Theme.caption, textFloor)
        font.bold: true
    }
}
