// A round gold-edged icon button of the lobby's header and panels.
import QtQuick
import Rummy.Common

Rectangle {
    id: button
    property string glyph: ""
    property string label: ""
    signal clicked()
    width: 48; height: 48; radius: width / 2
    color: area.pressed ? Theme.feltDeep : Theme.felt
    border.color: Theme.gold
    border.width: 2
    Accessible.role: Accessible.Button
    Accessible.name: label
    activeFocusOnTab: true
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()
    FocusRing {}
    Text {
        anchors.centerIn: parent
        text: button.glyph
        color: Theme.gold
        font.family: Theme.family
        font.pixelSize: button.height * 0.5
        font.bold: true
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: button.clicked() }
}
