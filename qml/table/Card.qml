// One card picture from the face set, by face name: SUIT_RANK, JOKER_n,
// EMPTY_CARD or BACK. An unknown name shows no picture.
import QtQuick
import Rummy.Common

Item {
    id: card
    property string face: ""
    implicitWidth: 70
    implicitHeight: 98

    // What a screen reader says: "Queen of hearts", "Joker", "Card face down".
    Accessible.role: Accessible.Graphic
    Accessible.name: spokenName
    readonly property string spokenName: {
        if (face === "BACK" || face.startsWith("BACK_")) return qsTr("Card face down")
        if (face.startsWith("JOKER_")) return qsTr("Joker")
        const parts = face.split("_")
        const suits = { SPADE: qsTr("spades"), HEART: qsTr("hearts"), DIAMOND: qsTr("diamonds"), CLUB: qsTr("clubs") }
        const ranks = ["", qsTr("Ace"), "2", "3", "4", "5", "6", "7", "8", "9", "10", qsTr("Jack"), qsTr("Queen"), qsTr("King")]
        if (parts.length !== 2 || !suits[parts[0]]) return ""
        const rank = ranks[parseInt(parts[1])] || parts[1]
        return qsTr("%1 of %2").arg(rank).arg(suits[parts[0]])
    }

    readonly property string resolved: {
        if (face.startsWith("JOKER_"))
            return "JOKER_0"
        // Suit faces follow the deck options; jokers, backs and the empty card do not.
        if (face.indexOf("_") > 0 && !face.startsWith("BACK") && face !== "EMPTY_CARD")
            return CardFaces.folder + face
        return face
    }

    CardImage {
        anchors.fill: parent
        source: card.resolved.length > 0 ? "qrc:/rummy/cards/" + card.resolved + ".svg" : ""
    }
}
