// The one close button of every dialog, sheet and panel: a felt disc with a gold
// edge and cross. `clicked` forwards the tap (a finger-sized area around it too).
import QtQuick

Rectangle {
    id: button
    signal clicked()
    implicitWidth: 40
    implicitHeight: 40
    radius: width / 2
    color: area.pressed ? Theme.feltDeep : Theme.felt
    border.color: Theme.gold
    border.width: 2
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")
    Accessible.onPressAction: button.clicked()
    Keys.onReturnPressed: button.clicked()
    Keys.onSpacePressed: button.clicked()
    FocusRing {}
    Text {
        anchors.centerIn: parent
        text: "✕"
        color: Theme.gold
        font.family: Theme.family
        font.pixelSize: button.height * 0.45
        font.bold: true
    }
    MouseArea { id: area; anchors.fill: parent; anchors.margins: -6; onClicked: button.clicked() }
}
