// One card of the own hand: its picture raised by the C++ lift, the blockers
// and the cut-joker badge. Taps and drags go to the manager.
import QtQuick
import Rummy.Common

Item {
    id: cell
    objectName: "handCard"
    property QtObject card: null
    property QtObject manager: null
    property Item sceneRoot: null
    // The card the keyboard acts on: ringed, and drawn over its neighbours so the
    // whole ring shows.
    property bool highlighted: false
    z: highlighted ? 1 : 0
    // The least font size that paints at 10 px where the row is drawn (it may be shrunk).
    property int textFloor: Stage.least
    readonly property int cardId: card ? card.cardId : -1
    width: 70
    height: 98
    visible: card ? card.cellShown : true
    Accessible.role: Accessible.Button
    Accessible.name: card ? card.spokenName : ""
    Accessible.onPressAction: if (card) card.tap()

    Item {
        id: face
        width: parent.width
        height: parent.height
        y: card ? -card.lift : 0
        opacity: card && !card.pictureShown ? 0 : 1

        CardImage {
            objectName: "handCardPicture"
            anchors.fill: parent
            source: card ? card.sprite : ""
        }
        // On the strip a fanned card keeps in view, clear of its corner index.
        Rectangle {
            visible: card ? card.cutJokerBadge : false
            width: Math.max(16, handJokerMark.implicitHeight); height: width; radius: width / 2
            color: "#8e24aa"
            border.color: "white"
            anchors.left: parent.left
            anchors.leftMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            Text { id: handJokerMark; anchors.centerIn: parent; text: "J"; color: "white"; font.pixelSize: Math.max(10, cell.textFloor); font.bold: true }
        }
        FocusRing {
            objectName: "handCardHighlight"
            shown: cell.highlighted
            radius: 11
        }
        Rectangle {
            anchors.fill: parent
            visible: card ? card.dropBlocker || card.dropped : false
            color: "#60000000"
            radius: 6
        }
    }

    MouseArea {
        id: input
        anchors.fill: face
        property bool dragStarted: false
        property point pressAt
        onPressed: function(mouse) {
            dragStarted = false
            pressAt = Qt.point(mouse.x, mouse.y)
            cell.reportPlace()
        }
        onPositionChanged: function(mouse) {
            if (!manager || !card || !sceneRoot)
                return
            const p = cell.mapToItem(sceneRoot, mouse.x, mouse.y)
            if (!dragStarted && Math.abs(mouse.x - pressAt.x) + Math.abs(mouse.y - pressAt.y) > 12)
                dragStarted = manager.beginDrag(card.cardId, sceneRoot.touchPoints > 0 ? sceneRoot.touchPoints : 1, p)
            if (dragStarted)
                manager.dragTo(p)
        }
        onReleased: function(mouse) {
            if (dragStarted) {
                cell.dragReleased()
                dragStarted = false
            } else if (card) {
                card.tap()
            }
        }
    }

    signal dragReleased()

    // Flights start from and land on a card's centre; the row reports it again
    // whenever a slot moves.
    function reportPlace() {
        if (card && sceneRoot)
            card.reportScenePos(cell.mapToItem(sceneRoot, width / 2, height / 2))
    }
    onXChanged: reportPlace()
    onCardChanged: reportPlace()
    Component.onCompleted: reportPlace()
}
