// The back cards of the deal animation, bound to the C++ pool.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject animations: null
    property string backSprite: "qrc:/rummy/cards/BACK.svg" // the card back in use
    Repeater {
        model: animations ? animations.backCards : []
        delegate: CardImage {
            required property var modelData
            width: 70
            height: 98
            visible: modelData.visible
            x: modelData.position.x - width / 2
            y: modelData.position.y - height / 2
            rotation: modelData.rotation
            scale: modelData.scale
            source: root.backSprite
        }
    }
}
