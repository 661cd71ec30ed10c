// One toss card at a seat: flies in from `startPoint` to its place and glows for the winner.
import QtQuick

Item {
    id: root
    property QtObject toss: null
    property point startPoint: Qt.point(0, 0)
    width: 60
    height: 84
    visible: toss ? toss.visible : false

    Rectangle {
        anchors.centerIn: card
        width: card.width + 14
        height: card.height + 14
        radius: 10
        color: "transparent"
        border.color: "#ffeb3b"
        border.width: 5
        visible: root.toss ? root.toss.cardGlow : false
    }
    Card {
        id: card
        width: root.width
        height: root.height
        face: root.toss ? root.toss.card : ""
        readonly property real t: root.toss ? root.toss.flight : 1
        x: root.startPoint.x * (1 - t)
        y: root.startPoint.y * (1 - t)
    }
}
