// The end-of-deal panels over the game room, on a 1280 × 720 stage scaled to
// the window: the result with its scoreboard, the split and rejoin offers, and
// the winner pop-up. Draws ResultPanels.
import QtQuick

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

        ResultPanel {
            anchors.fill: parent
            result: root.results ? root.results.result : null
            board: root.results ? root.results.scoreboard : null
        }
        RejoinPanel { anchors.fill: parent; rejoin: root.results ? root.results.rejoin : null }
        SplitPanel { anchors.fill: parent; split: root.results ? root.results.split : null }
        WinnerPopup { anchors.fill: parent; winner: root.results ? root.results.winner : null }
    }
}
