// The middle of the table: the cut joker, the closed deck, the open deck and the finish slot.
import QtQuick
import Rummy.Common

Item {
    id: root
    property string openDeckFace: "EMPTY_CARD"
    property string cutJokerFace: ""
    property string finishFace: ""
    property bool decksVisible: true
    property bool openDeckBadge: false  // the open card is a cut joker
    readonly property Item openDeckItem: openDeck
    readonly property Item finishSlotItem: finishSlot
    signal openDeckTapped()
    property string backFace: "BACK"
    signal closedDeckTapped()
    implicitWidth: 420
    implicitHeight: 150
    // Its labels paint at 10 px or more, also where the room draws the decks smaller.
    function px(size) { return Math.max(size, Math.ceil(Stage.least / root.scale)) }

    readonly property point closedDeckCentre: Qt.point(closedDeck.x + closedDeck.width / 2, closedDeck.y + closedDeck.height / 2)
    readonly property point openDeckCentre: Qt.point(openDeck.x + openDeck.width / 2, openDeck.y + openDeck.height / 2)
    readonly property point finishSlotCentre: Qt.point(finishSlot.x + finishSlot.width / 2, finishSlot.y + finishSlot.height / 2)

    // The cut joker beside the closed deck, upright and named, so its rank reads at a glance.
    Item {
        objectName: "cutJoker"
        visible: root.decksVisible && root.cutJokerFace.length > 0
        x: closedDeck.x - width - 26
        y: closedDeck.y
        width: 88
        height: 123 + 26
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Cut joker, %1").arg(cutJokerCard.spokenName)
        Card { id: cutJokerCard; face: root.cutJokerFace; width: 88; height: 123; Accessible.ignored: true }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: Math.max(72, jokerLabel.implicitWidth + 16); height: Math.max(22, jokerLabel.implicitHeight + 2)
            radius: height / 2
            color: "#8e24aa"
            border.color: "white"
            Text { id: jokerLabel; anchors.centerIn: parent; text: qsTr("JOKER"); color: "white"; font.pixelSize: root.px(13); font.bold: true }
        }
    }
    Item {
        id: closedDeck
        objectName: "closedDeck"
        x: 40
        y: 14
        width: 88
        height: 123
        visible: root.decksVisible
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Closed deck")
        Accessible.onPressAction: root.closedDeckTapped()
        Keys.onReturnPressed: root.closedDeckTapped()
        Keys.onSpacePressed: root.closedDeckTapped()
        FocusRing { radius: 10 }
        Repeater {
            model: 4
            Card { required property int index; face: root.backFace; width: 88; height: 123; x: -index * 2; y: -index * 2 }
        }
        MouseArea { anchors.fill: parent; onClicked: root.closedDeckTapped() }
    }
    Card {
        id: openDeck
        objectName: "openDeck"
        x: 152
        y: 14
        width: 88
        height: 123
        visible: root.decksVisible
        face: root.openDeckFace
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: spokenName.length > 0 ? qsTr("Open deck, %1").arg(spokenName) : qsTr("Open deck, empty")
        Accessible.onPressAction: root.openDeckTapped()
        Keys.onReturnPressed: root.openDeckTapped()
        Keys.onSpacePressed: root.openDeckTapped()
        FocusRing { radius: 10 }
        // Top right: the faces carry no index there.
        Rectangle {
            visible: root.openDeckBadge
            width: Math.max(18, jokerMark.implicitHeight); height: width; radius: width / 2
            color: "#8e24aa"
            border.color: "white"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 5
            Text { id: jokerMark; anchors.centerIn: parent; text: "J"; color: "white"; font.pixelSize: root.px(11); font.bold: true }
        }
        MouseArea { anchors.fill: parent; onClicked: root.openDeckTapped() }
    }
    Item {
        id: finishSlot
        objectName: "finishSlot"
        x: 268
        y: 14
        width: 88
        height: 123
        visible: root.decksVisible
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Finish slot")
        Card { anchors.fill: parent; face: "EMPTY_CARD" }
        Text {
            anchors.centerIn: parent
            visible: root.finishFace.length === 0
            text: qsTr("Finish")
            color: "white"
            font.pixelSize: root.px(16)
            font.bold: true
            opacity: 0.8
        }
        Card { anchors.fill: parent; face: root.finishFace; visible: root.finishFace.length > 0 }
    }
}
