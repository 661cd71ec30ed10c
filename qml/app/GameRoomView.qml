// The game room screen: the table and, over it, the live hand and the result
// panels, on a stage scaled as one to fit the window (1280 × 720, or 720 × 1280 with
// the table upright in a portrait window). The stage grows to the window's shape:
// the header spans it, the wood fills what the table leaves. Draws GameRoomScreen.
// Keys go to the table's keyboard object; what the table announces is the name of
// one live item, read out by a screen reader as it changes.
import QtQuick
import Rummy.Common
import Rummy.Table
import Rummy.Hand

Item {
    id: root
    property QtObject screen: null
    // Fills the window: the shell draws nothing under it.
    readonly property bool opaque: true
    readonly property real unit: Stage.unitFor(width, height)
    focus: true
    Keys.onPressed: (event) => {
        if (root.screen && root.screen.keys && root.screen.keys.keyPressed(event.key, event.modifiers))
            event.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#3e2723" }
            GradientStop { position: 1; color: "#1b0f0b" }
        }
    }

    Item {
        id: stage
        width: root.width / root.unit
        height: root.height / root.unit
        scale: root.unit
        transformOrigin: Item.TopLeft

        GameRoom {
            id: room
            anchors.fill: parent
            table: root.screen ? root.screen.table : null
            layout: root.screen ? root.screen.layout : null
            hand: root.screen ? root.screen.hand : null
            theme: root.screen ? root.screen.theme : null
            pictures: root.screen ? root.screen.pictures : null
        }
        HandView {
            // Over the table block, in its coordinates (the seats and decks report in them).
            x: room.tableBlock.x
            y: room.tableBlock.y
            width: room.tableBlock.width
            height: room.tableBlock.height
            promptY: room.promptY
            zoneWidth: room.portrait ? width - 40 : 880
            countBelow: true
            manager: root.screen ? root.screen.hand : null
            animations: root.screen ? root.screen.animations : null
            keys: root.screen ? root.screen.keys : null
            drawsDecks: false
            openDeckTarget: room.openDeckItem
            finishTarget: room.finishSlotItem
        }
    }
    ResultLayer {
        anchors.fill: parent
        results: root.screen ? root.screen.results : null
    }

    // The table's announcements: the turn, the card picked, the result.
    Item {
        objectName: "tableAnnouncement"
        width: 1; height: 1
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.screen && root.screen.announcer ? root.screen.announcer.text : ""
    }

    ReplayControls {
        anchors.fill: parent
        replay: root.screen ? root.screen.replay : null
        unit: root.unit
    }

    // The link to the game server is down: say so and keep taps off the table.
    Item {
        objectName: "connectionNotice"
        anchors.fill: parent
        visible: root.screen && root.screen.connection ? root.screen.connection.showing : false
        Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.55) }
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: noticeText.implicitWidth + 64 * root.unit
            height: 72 * root.unit
            radius: height / 2
            color: "#1e1005"
            border.color: "#f6c343"
            border.width: 2
            Text {
                id: noticeText
                anchors.centerIn: parent
                text: root.screen && root.screen.connection ? root.screen.connection.text : ""
                color: "#f7f3e8"
                font.family: "DejaVu Sans"
                font.pixelSize: Math.max(14, 28 * root.unit)
                font.bold: true
            }
        }
    }
}
