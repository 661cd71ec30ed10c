// The game room screen: the table and, over it, the live hand. Draws GameRoomScreen.
import QtQuick
import Rummy.Table
import Rummy.Hand

Item {
    id: root
    property QtObject screen: null

    GameRoom {
        id: room
        anchors.fill: parent
        table: root.screen ? root.screen.table : null
        layout: root.screen ? root.screen.layout : null
        hand: root.screen ? root.screen.hand : null
    }
    HandView {
        anchors.fill: parent
        manager: root.screen ? root.screen.hand : null
        animations: root.screen ? root.screen.animations : null
        drawsDecks: false
        openDeckTarget: room.openDeckItem
        finishTarget: room.finishSlotItem
    }
    ResultLayer {
        anchors.fill: parent
        results: root.screen ? root.screen.results : null
    }
}
