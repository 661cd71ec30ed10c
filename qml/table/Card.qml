// One card picture from the face set, by face name: SUIT_RANK, JOKER_n,
// EMPTY_CARD or BACK. An unknown name shows no picture.
import QtQuick

Item {
    id: card
    property string face: ""
    implicitWidth: 70
    implicitHeight: 98

    readonly property string resolved: {
        if (face.startsWith("JOKER_"))
            return "JOKER_0"
        return face
    }

    Image {
        anchors.fill: parent
        source: card.resolved.length > 0 ? "qrc:/rummy/cards/" + card.resolved + ".svg" : ""
        sourceSize.width: Math.max(1, card.width * 2)
        sourceSize.height: Math.max(1, card.height * 2)
        smooth: true
        asynchronous: false
    }
}
