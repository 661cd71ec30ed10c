// One row of a list: a title, an optional second line, a value on the right.
import QtQuick

Rectangle {
    id: row
    property string title: ""
    property string subtitle: ""
    property string value: ""
    signal clicked()
    implicitWidth: 320
    implicitHeight: subtitle.length > 0 ? 64 : 52
    radius: Theme.radiusSmall
    color: area.pressed ? "#f3e6c8" : Theme.paper
    border.color: Theme.paperEdge

    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.onPressAction: clicked()

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: valueText.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text { text: row.title; color: Theme.ink; font.family: Theme.family; font.pixelSize: Theme.body; font.bold: true; elide: Text.ElideRight; width: parent.width }
        Text { visible: row.subtitle.length > 0; text: row.subtitle; color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Theme.caption; elide: Text.ElideRight; width: parent.width }
    }
    Text {
        id: valueText
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.value
        color: Theme.rubyDeep
        font.family: Theme.family
        font.pixelSize: Theme.body
        font.bold: true
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: row.clicked() }
}
