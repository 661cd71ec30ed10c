// A round arrow of the avatar strip.
import QtQuick
import Rummy.Common

Rectangle {
    id: arrow
    property string glyph: "›"
    signal clicked()
    width: 36; height: 36; radius: 18
    color: area.pressed ? Theme.goldDeep : Theme.gold
    border.color: Theme.goldDeep
    Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; text: arrow.glyph; color: Theme.ink; font.pixelSize: 26; font.bold: true }
    Accessible.role: Accessible.Button
    Accessible.name: arrow.glyph === "‹" ? "Earlier avatars" : "More avatars"
    activeFocusOnTab: true
    Accessible.onPressAction: arrow.clicked()
    Keys.onReturnPressed: arrow.clicked()
    Keys.onSpacePressed: arrow.clicked()
    FocusRing {}
    MouseArea { id: area; anchors.fill: parent; anchors.margins: -6; onClicked: arrow.clicked() }
}
