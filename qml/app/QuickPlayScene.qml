// Quick practice play: the connection status while signing in, connecting
// and joining; the live game room while a deal runs; the result and "Play
// again" when it ends. The alert and the loader lie over everything.
import QtQuick
import Rummy.Table
import Rummy.Hand

Rectangle {
    id: root
    property QtObject quickPlay: null  // QuickPlay
    property QtObject ui: null         // AppUiServices
    property QtObject table: null      // GameTableEventHandler
    property QtObject layout: null     // TableLayout
    property QtObject hand: null       // GamePlayManager
    property QtObject animations: null // GameRoomAnimationController
    width: 1280
    height: 720
    color: "#0d5e3a"

    readonly property bool inRoom: quickPlay ? quickPlay.inGameRoom : false

    // ---- waiting and lobby ----
    Item {
        anchors.fill: parent
        visible: !root.inRoom
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: parent.height * 0.7
            radius: height / 2
            color: "#127a4b"
            border.color: "#5a3a1a"
            border.width: 18
        }
        Column {
            anchors.centerIn: parent
            spacing: 22
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Rummy"
                color: "#f7f3e8"
                font.pixelSize: 72
                font.bold: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Quick practice · Points · 2 players"
                color: "#c8e6c9"
                font.pixelSize: 22
            }
            Text {
                objectName: "status"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.quickPlay ? root.quickPlay.status : ""
                color: "#ffd54f"
                font.pixelSize: 30
                font.bold: true
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text.length > 0
                text: root.quickPlay ? root.quickPlay.resultText : ""
                color: "white"
                font.pixelSize: 24
            }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.quickPlay ? root.quickPlay.canPlayAgain : false
                text: "Play again"
                onPressed: root.quickPlay.playAgain()
            }
            AppButton {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.quickPlay ? root.quickPlay.canRetry : false
                text: "Try again"
                tint: "#1565c0"
                onPressed: root.quickPlay.retry()
            }
        }
    }

    // ---- the game room ----
    Item {
        anchors.fill: parent
        visible: root.inRoom
        GameRoom {
            id: room
            anchors.fill: parent
            table: root.table
            layout: root.layout
            hand: root.hand
        }
        HandView {
            anchors.fill: parent
            manager: root.hand
            animations: root.animations
            drawsDecks: false
            openDeckTarget: room.openDeckItem
            finishTarget: room.finishSlotItem
        }
        // The deal's result until the table closes.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 72
            visible: resultLine.text.length > 0
            width: resultLine.implicitWidth + 48
            height: 48
            radius: 24
            color: Qt.rgba(0, 0, 0, 0.7)
            border.color: "#ffd54f"
            border.width: 2
            Text {
                id: resultLine
                anchors.centerIn: parent
                text: root.quickPlay ? root.quickPlay.resultText : ""
                color: "#ffd54f"
                font.pixelSize: 22
                font.bold: true
            }
        }
    }

    // Connection status, always in the corner.
    Row {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 10
        spacing: 8
        visible: !root.inRoom
        Rectangle {
            width: 14; height: 14; radius: 7
            anchors.verticalCenter: parent.verticalCenter
            color: root.quickPlay && root.quickPlay.connection === "Connected" ? "#66bb6a" : "#ef5350"
        }
        Text {
            text: root.quickPlay ? root.quickPlay.connection : ""
            color: "white"
            font.pixelSize: 16
        }
    }

    AppOverlay { ui: root.ui }
}
