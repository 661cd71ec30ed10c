// The end-of-deal panels over the game room, on a 1280 × 720 stage scaled to
// the window: the result with its scoreboard, the split and rejoin offers, and
// the winner pop-up. Draws ResultPanels.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject results: null
    // The panels' inputs, null with the results: that object may go first when the room
    // closes, with the panels already made.
    readonly property QtObject result: results ? results.result : null
    readonly property QtObject board: results ? results.scoreboard : null
    readonly property QtObject rejoin: results ? results.rejoin : null
    readonly property QtObject split: results ? results.split : null
    readonly property QtObject winner: results ? results.winner : null
    readonly property real unit: Stage.unitFor(width, height)

    Item {
        width: root.width / root.unit
        height: root.height / root.unit
        scale: root.unit
        transformOrigin: Item.TopLeft

        // Each panel is made when it first shows and kept.
        LazyLoader {
            anchors.fill: parent
            wanted: root.result ? root.result.showing : false
            sourceComponent: ResultPanel { result: root.result; board: root.board }
        }
        LazyLoader {
            anchors.fill: parent
            wanted: root.rejoin ? root.rejoin.showing : false
            sourceComponent: RejoinPanel { rejoin: root.rejoin }
        }
        LazyLoader {
            anchors.fill: parent
            wanted: root.split ? root.split.showing : false
            sourceComponent: SplitPanel { split: root.split }
        }
        LazyLoader {
            anchors.fill: parent
            wanted: root.winner ? root.winner.showing : false
            sourceComponent: WinnerPopup { winner: root.winner }
        }
    }
}
