// The hand preview: the table cloth, the hand with its decks, the meld panel,
// laid out at 1280 x 720 and scaled as one to fit the window.
import QtQuick

Rectangle {
    id: scene
    property QtObject manager: null
    property QtObject animations: null
    property QtObject layout: null
    readonly property real unit: Math.min(width / 1280, height / 720)
    width: 1280
    height: 720
    color: "#0b5d3b"

    Item {
        width: 1280
        height: 720
        scale: scene.unit
        transformOrigin: Item.TopLeft
        x: (scene.width - width * scale) / 2
        y: (scene.height - height * scale) / 2
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 80
            height: parent.height - 80
            radius: height / 2
            color: "#137a4f"
            border.color: "#5a3a1a"
            border.width: 14
        }
        HandView {
            anchors.fill: parent
            manager: scene.manager
            animations: scene.animations
        }
    }
}
