// A paper panel with a gold edge: pop-ups and cards on every screen.
import QtQuick

Rectangle {
    id: panel
    default property alias content: body.data
    property int padding: Theme.margin
    radius: Theme.radius
    color: Theme.paper
    border.color: Theme.paperEdge
    border.width: 2
    Rectangle {
        // A soft drop shadow under the panel.
        z: -1
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: -6
        radius: parent.radius
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    Rectangle {
        // The gold inner line of a playing-card border.
        anchors.fill: parent
        anchors.margins: 6
        radius: parent.radius - 4
        color: "transparent"
        border.color: Qt.rgba(0.77, 0.54, 0.09, 0.35)
    }
    Item {
        id: body
        anchors.fill: parent
        anchors.margins: panel.padding
    }
}
