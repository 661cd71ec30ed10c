// The keyboard focus ring: drawn round its parent while `shown` (by default, while
// the parent has the active focus), so a player moving with Tab or the arrow keys
// sees where the next key lands. Bright blue with a dark edge: it reads on the felt,
// on gold buttons and on white cards alike.
import QtQuick

Rectangle {
    id: ring
    property bool shown: parent ? parent.activeFocus : false
    anchors.fill: parent
    anchors.margins: -5
    radius: parent && parent.radius !== undefined ? parent.radius + 5 : 8
    color: "transparent"
    border.color: "#40c4ff"
    border.width: 3
    visible: shown
    z: 100
    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: ring.radius + 2
        color: "transparent"
        border.color: "#0d2b45"
        border.width: 2
    }
}
