// The end-of-deal panels over the game room, on a 1280 × 720 stage scaled to
// the window: the result with its scoreboard, the split and rejoin offers, and
// the winner pop-up. Draws ResultPanels.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject results: null
    readonly property real unit: Math.min(width / 1280, height / 720)

    Item {
        width: 1280; height: 720
        scale: root.unit
        transformOrigin: Item.TopLeft
        x: (root.width - width * scale) / 2
        y: (root.height - height * scale) / 2

        // Each panel is made when it first shows and kept; the results object may go
        // first when the room closes, so the panels' inputs allow for its absence.
        LazyLoader {
            anchors.fill: parent
            wanted: root.results && root.results.result ? root.results.result.showing : false
            sourceComponent: ResultPanel {
                result: root.results ? root.results.result : null
                board: root.results ? root.results.scoreboard : null
            }
        }
        LazyLoader {
            anchors.fill: parent
            wanted: root.results && root.results.rejoin ? root.results.rejoin.showing : false
            sourceComponent: RejoinPanel { rejoin: root.results ? root.results.rejoin : null }
        }
        LazyLoader {
            anchors.fill: parent
            wanted: root.results && root.results.split ? root.results.split.showing : false
            sourceComponent: SplitPanel { split: root.results ? root.results.split : null }
        }
        LazyLoader {
            anchors.fill: parent
            wanted: root.results && root.results.winner ? root.results.winner.showing : false
            sourceComponent: WinnerPopup { winner: root.results ? root.results.winner : null }
        }
    }
}
