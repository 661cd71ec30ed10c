// One player's melded hand on the result panel: each group as a fan of small
// cards, the groups side by side; cards of the cut joker's rank carry a badge.
import QtQuick
import Rummy.Common

Row {
    id: cards
    property var groups: []
    property string jokerRank: ""
    property real cardWidth: 36
    spacing: 10

    Repeater {
        model: cards.groups
        Row {
            spacing: -cards.cardWidth * 0.5
            Repeater {
                model: modelData
                Card {
                    width: cards.cardWidth
                    height: cards.cardWidth * 1.4
                    face: modelData
                    readonly property bool joker: face.startsWith("JOKER_")
                                                  || (cards.jokerRank.length > 0 && face.endsWith("_" + cards.jokerRank))
                    Rectangle {
                        visible: parent.joker
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 1
                        width: Math.max(13, resultJokerMark.implicitHeight); height: width; radius: width / 2
                        color: "#8e24aa"
                        border.color: "white"
                        Text { id: resultJokerMark; anchors.centerIn: parent; text: "J"; color: "white"; font.pixelSize: Stage.px(9); font.bold: true }
                    }
                }
            }
        }
    }
}
