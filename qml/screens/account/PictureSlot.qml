// A picture button of the identity screens: the picked or stored picture, or a
// dashed "tap to add" face when there is none.
import QtQuick
import Rummy.Common

Rectangle {
    id: slot
    property string label: ""
    property string source: ""
    property bool locked: false
    signal clicked()
    width: 200; height: 170
    radius: Theme.radiusSmall
    color: "#f6efe0"
    border.color: area.pressed ? Theme.goldDeep : Theme.paperEdge
    border.width: 2
    opacity: locked && source.length === 0 ? 0.6 : 1
    Accessible.role: Accessible.Button
    Accessible.name: label
    activeFocusOnTab: true
    Accessible.onPressAction: { if (!slot.locked) slot.clicked() }
    Keys.onReturnPressed: { if (!slot.locked) slot.clicked() }
    Keys.onSpacePressed: { if (!slot.locked) slot.clicked() }
    FocusRing {}
    Image {
        id: picture
        objectName: slot.objectName + "Image"
        anchors.fill: parent
        anchors.margins: 6
        source: slot.source
        fillMode: Image.PreserveAspectFit
        cache: false
        visible: slot.source.length > 0
    }
    Column {
        anchors.centerIn: parent
        visible: slot.source.length === 0
        spacing: 6
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "+"; color: Theme.goldDeep; font.pixelSize: Stage.px(40); font.bold: true }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: slot.locked ? qsTr("No picture") : qsTr("Tap to add"); color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption) }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width; height: 30
        radius: Theme.radiusSmall
        color: Qt.rgba(0.16, 0.1, 0.05, 0.78)
        Text { anchors.centerIn: parent; text: slot.label; color: Theme.textOnFelt; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption); font.bold: true }
    }
    MouseArea { id: area; anchors.fill: parent; enabled: !slot.locked; onClicked: slot.clicked() }
}
