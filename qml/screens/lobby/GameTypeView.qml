// The Points, Pool or Deals list: back, the title, the 2/4/6 switch and one row per
// entry fee (or the empty-list message). Draws a GameTypeView; slides in from the right.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    // Fills the window: the shell draws nothing under it.
    readonly property bool opaque: true
    // A portrait window gets the upright stage, the rows as wide as it.
    readonly property bool portrait: Stage.isPortrait(width, height)
    readonly property real unit: Stage.unitFor(width, height)
    readonly property real sideBand: Math.max(0, (width / unit - stage.width) / 2)
    // The header stays at the window's top on a window taller than the stage.
    readonly property real topBand: Math.max(0, (height / unit - stage.height) / 2)

    FeltBackground { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        color: root.screen && root.screen.fadingColorEffect ? root.screen.fadingColorEffect.color : "transparent"
    }

    Item {
        id: stage
        width: Stage.designWidth(root.width, root.height)
        height: Stage.designHeight(root.width, root.height)
        scale: root.unit
        transformOrigin: Item.TopLeft
        x: (root.width - width * scale) / 2 + (root.screen && root.screen.panelEffect ? root.screen.panelEffect.x * scale : 0)
        y: (root.height - height * scale) / 2

        HeaderStrip {
            id: header
            // Reaches the window's edges on screens wider than the stage.
            objectName: "panelHeader"
            x: -root.sideBand
            y: -root.topBand
            width: parent.width + 2 * root.sideBand
            height: 84
            title: qsTranslate("Texts", root.screen ? root.screen.headerTitleText : "")
            leftItems: [
                RoundButton {
                    objectName: "backBtn"
                    glyph: "‹"
                    label: qsTr("Back")
                    onClicked: root.screen.back()
                }
            ]
            Rectangle {
                visible: root.screen ? root.screen.privateMode : false
                anchors.verticalCenter: parent.verticalCenter
                width: badge.implicitWidth + 28; height: 36; radius: 18
                color: Theme.rubyDeep
                border.color: Theme.gold
                Text { id: badge; anchors.centerIn: parent; text: qsTr("PRIVATE TABLE"); color: Theme.gold; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption); font.bold: true }
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: typeLabel.implicitWidth + 28; height: 36; radius: 18
                color: Qt.rgba(0, 0, 0, 0.35)
                border.color: Theme.goldDeep
                Text {
                    id: typeLabel
                    anchors.centerIn: parent
                    text: root.screen ? root.screen.gameType.toUpperCase() : ""
                    color: Theme.textOnFelt
                    font.family: Theme.family
                    font.pixelSize: Stage.px(Theme.caption)
                    font.bold: true
                }
            }
        }

        SegmentedChoice {
            id: seats
            anchors.horizontalCenter: parent.horizontalCenter
            y: header.height + 18
            segmentWidth: 190
            labels: [qsTr("2 PLAYERS"), qsTr("4 PLAYERS"), qsTr("6 PLAYERS")]
            names: ["twoPlayerBtn", "fourPlayerBtn", "sixPlayerBtn"]
            current: root.screen ? [2, 4, 6].indexOf(root.screen.players) : 0
            onChosen: (index) => root.screen.PlayerSelectionToggle([2, 4, 6][index])
        }

        Flickable {
            id: list
            objectName: "entryFeeHolder"
            x: root.portrait ? 20 : 140; width: parent.width - 2 * x
            y: seats.y + seats.height + 22
            height: parent.height - y - 16
            contentHeight: rows.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                width: list.width
                spacing: 14
                Repeater {
                    model: root.screen ? root.screen.rows : []
                    EntryFeeRow {
                        objectName: "entryFee" + index
                        width: rows.width
                        fee: modelData
                        privateMode: root.screen ? root.screen.privateMode : false
                    }
                }
            }
        }

        Panel {
            objectName: "messageText"
            visible: root.screen ? root.screen.messageVisible : false
            anchors.horizontalCenter: parent.horizontalCenter
            y: list.y + 40
            width: 620; height: 150
            Text {
                anchors.fill: parent
                text: qsTranslate("Texts", root.screen ? root.screen.messageText : "")
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.heading)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
