// The scoreboard grid: the header row, one row per deal, and the totals of a
// Pool or Deals game. Draws GameScoreboard.
import QtQuick
import Rummy.Common

Column {
    id: grid
    property QtObject board: null
    property real cellWidth: 150
    readonly property var header: board ? board.header : []
    spacing: 2

    component Cells: Row {
        property var cells: []
        property string label: ""
        property bool strong: false
        property color tint: "transparent"
        Rectangle {
            width: 90; height: 40; color: tint
            Text {
                anchors.centerIn: parent
                text: label
                color: Theme.ink
                font.family: Theme.family; font.pixelSize: Stage.px(Theme.body); font.bold: true
            }
        }
        Repeater {
            model: cells
            Rectangle {
                width: grid.cellWidth; height: 40; color: tint
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 6; anchors.rightMargin: 6
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    elide: Text.ElideRight
                    color: Theme.ink
                    font.family: Theme.family; font.pixelSize: Stage.px(Theme.body); font.bold: strong
                }
            }
        }
    }

    Cells { label: qsTr("Deal"); cells: grid.header; strong: true; tint: Theme.paperEdge }
    Repeater {
        model: grid.board ? grid.board.dataRows : []
        Cells {
            label: modelData[0]
            cells: modelData.slice(1)
            tint: index % 2 === 0 ? "#fbf1dc" : "transparent"
        }
    }
    Cells {
        visible: grid.board ? grid.board.footerVisible : false
        label: qsTr("Total"); cells: grid.board ? grid.board.footer : []
        strong: true; tint: Theme.paperEdge
    }
}
