// The result panel of a deal over the table: one row per player with the
// result, the melded hand by groups, the points and the total; the cut joker,
// the countdown to the next deal, and Leave / Split / Close. In the last-deal
// view it switches to the game's scoreboard. Draws GameResult.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject result: null
    property QtObject board: null
    visible: result ? result.showing : false
    readonly property bool onScoreboard: result && result.scoreboardSelected && board && board.showing
    readonly property string jokerRank: {
        const f = result ? result.cutJokerFace : ""
        const i = f.lastIndexOf("_")
        return i > 0 ? f.substring(i + 1) : ""
    }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent } // the table under the panel takes no taps

    Rectangle {
        id: card
        objectName: "resultPanel"
        anchors.centerIn: parent
        readonly property int rowCount: root.result ? root.result.rows.length : 0
        // Upright (a portrait window) each row shows its cards on a line of their own.
        readonly property bool upright: root.height > root.width
        readonly property int rowHeight: upright ? 124 : 72
        width: Math.min(1180, root.width - 40)
        height: root.onScoreboard ? (upright ? 1000 : 640)
                                  : Math.min(upright ? 1100 : 640,
                                             70 + 12 + 34 + Math.max(2, rowCount) * (rowHeight + 6) + footer.height + 24)
        radius: Theme.radius
        color: Theme.paper
        border.color: Theme.gold
        border.width: 3

        // Title strip: the view, the table id and deal, the cut joker.
        Rectangle {
            id: strip
            width: parent.width; height: 70
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: "#3d220d" }
                GradientStop { position: 1; color: "#1e1005" }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.radius; color: "#1e1005" }
            Column {
                anchors.left: parent.left; anchors.leftMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: root.result && root.result.switchGroupVisible ? qsTr("Last Deal") : qsTr("Deal Result")
                    color: Theme.gold
                    font.family: Theme.family; font.pixelSize: Stage.px(Theme.title); font.bold: true
                }
                Text {
                    objectName: "resultTableId"
                    text: root.result ? qsTr("Table %1").arg(root.result.tableId) : ""
                    color: Theme.textOnFeltSoft
                    font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption)
                }
            }
            Row {
                anchors.centerIn: parent
                spacing: 6
                visible: root.result ? root.result.switchGroupVisible : false
                Repeater {
                    model: [{ name: "lastDealSwitch", label: qsTr("Last Deal") }, { name: "scoreboardSwitch", label: qsTr("Scoreboard") }]
                    Rectangle {
                        objectName: modelData.name
                        readonly property bool on: index === 1 ? (root.result && root.result.scoreboardSelected)
                                                               : !(root.result && root.result.scoreboardSelected)
                        width: 150; height: 40; radius: 20
                        color: on ? "#2fbf48" : Qt.rgba(1, 1, 1, 0.08)
                        border.color: Theme.goldDeep
                        function choose() { index === 1 ? root.result.scoreboardSwitch() : root.result.lastDealSwitch() }
                        Accessible.role: Accessible.PageTab
                        Accessible.name: modelData.label
                        activeFocusOnTab: true
                        Accessible.onPressAction: choose()
                        Keys.onReturnPressed: choose()
                        Keys.onSpacePressed: choose()
                        FocusRing {}
                        Accessible.checked: on
                        Text {
                            anchors.centerIn: parent
                            text: modelData.label
                            color: parent.on ? "#0b2e12" : Theme.textOnFelt
                            font.family: Theme.family; font.pixelSize: Stage.px(Theme.body); font.bold: true
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: index === 1 ? root.result.scoreboardSwitch() : root.result.lastDealSwitch()
                        }
                    }
                }
            }
            Row {
                anchors.right: closeButton.left; anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                visible: root.result ? root.result.cutJokerFace.length > 0 : false
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Joker")
                    color: Theme.textOnFeltSoft
                    font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption); font.bold: true
                }
                Card { width: 40; height: 56; face: root.result ? root.result.cutJokerFace : "" }
            }
            CloseButton {
                id: closeButton
                objectName: "resultCloseBtn"
                anchors.right: parent.right; anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 44; height: 44
                onClicked: root.result.closeBtn()
            }
        }

        // Column titles and the rows of the deal.
        Item {
            id: table
            visible: !root.onScoreboard
            x: 24; y: strip.height + 12
            width: parent.width - 48
            height: parent.height - strip.height - footer.height - 24
            readonly property var widths: card.upright ? [width - 130 - 110 - 130, 130, 0, 110, 130]
                                                       : [200, 130, width - 200 - 130 - 110 - 130, 110, 130]
            readonly property bool points: root.result ? root.result.pointVariant : true

            Row {
                id: titles
                height: 34
                Repeater {
                    model: [qsTr("Player"), qsTr("Result"), qsTr("Cards"), qsTr("Points"), table.points ? qsTr("Amount") : qsTr("Total Score")]
                    Text {
                        width: table.widths[index]
                        visible: width > 0
                        height: titles.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: index >= 3 ? Text.AlignRight : Text.AlignLeft
                        text: modelData
                        color: Theme.inkSoft
                        font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption); font.bold: true
                        font.capitalization: Font.AllUppercase
                    }
                }
            }
            Column {
                y: titles.height
                width: parent.width
                spacing: 6
                Repeater {
                    model: root.result ? root.result.rows : []
                    Rectangle {
                        objectName: "resultRow" + index
                        width: table.width; height: card.rowHeight
                        clip: true
                        radius: Theme.radiusSmall
                        color: modelData.own ? "#fdf0c8" : (index % 2 === 0 ? "#f7eedb" : "#fbf5e8")
                        border.color: modelData.result === "Won" ? Theme.success : "transparent"
                        border.width: 2
                        Row {
                            width: parent.width
                            height: 72
                            Text {
                                width: table.widths[0]; height: parent.height
                                leftPadding: 12
                                verticalAlignment: Text.AlignVCenter
                                text: modelData.name
                                elide: Text.ElideRight
                                color: Theme.ink
                                font.family: Theme.family; font.pixelSize: Stage.px(Theme.heading); font.bold: true
                            }
                            Item {
                                width: table.widths[1]; height: parent.height
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: word.implicitWidth + 20; height: Math.max(28, word.implicitHeight + 6); radius: height / 2
                                    color: modelData.result === "Won" ? Theme.success
                                         : modelData.result === "Lost" ? "#9e8e7a" : Theme.ruby
                                    Text {
                                        id: word
                                        anchors.centerIn: parent
                                        text: qsTranslate("Texts", modelData.result)
                                        color: "white"
                                        font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption); font.bold: true
                                    }
                                }
                            }
                            // The cards' place on the line (they are drawn beside it when upright).
                            Item { width: table.widths[2]; height: parent.height }
                            Text {
                                width: table.widths[3]; height: parent.height
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Text.AlignRight
                                text: modelData.points
                                color: Theme.ink
                                font.family: Theme.family; font.pixelSize: Stage.px(Theme.heading)
                            }
                            Text {
                                width: table.widths[4]; height: parent.height
                                rightPadding: 12
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Text.AlignRight
                                text: modelData.total
                                // What a loser pays is red, with its minus sign.
                                color: modelData.loss ? Theme.rubyDeep : Theme.ink
                                font.family: Theme.family; font.pixelSize: Stage.px(Theme.heading); font.bold: true
                            }
                        }
                        Item {
                            x: card.upright ? 12 : table.widths[0] + table.widths[1]
                            y: card.upright ? 62 : 0
                            width: card.upright ? parent.width - 24 : table.widths[2]
                            height: card.upright ? parent.height - 62 : 72
                            clip: true
                            ResultCards {
                                anchors.verticalCenter: parent.verticalCenter
                                groups: modelData.groups
                                jokerRank: root.jokerRank
                                cardWidth: 42
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: modelData.meldsMissing && modelData.groups.length === 0
                                text: modelData.result === "Dropped" || modelData.result === "Middle Drop"
                                      ? qsTr("Cards not shown") : qsTr("Waiting for melds…")
                                color: Theme.inkSoft
                                font.family: Theme.family; font.pixelSize: Stage.px(Theme.body); font.italic: true
                            }
                        }
                    }
                }
            }
        }

        Flickable {
            visible: root.onScoreboard
            x: 24; y: strip.height + 16
            width: parent.width - 48
            height: parent.height - strip.height - footer.height - 28
            contentWidth: grid.width; contentHeight: grid.height
            clip: true
            ScoreboardGrid { id: grid; objectName: "scoreboardGrid"; board: root.board }
        }

        // The countdown and the buttons.
        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width; height: card.upright ? 130 : 86
            Rectangle { width: parent.width - 48; x: 24; height: 1; color: Theme.paperEdge }
            Text {
                objectName: "nextGameInfo"
                anchors.left: parent.left; anchors.leftMargin: 28
                y: card.upright ? 14 : (parent.height - height) / 2
                visible: root.result ? root.result.nextGameInfoVisible : false
                text: qsTranslate("Texts", root.result ? root.result.nextGameInfo : "")
                color: Theme.ink
                font.family: Theme.family; font.pixelSize: Stage.px(Theme.heading); font.bold: true
            }
            Row {
                anchors.right: parent.right; anchors.rightMargin: 24
                y: card.upright ? parent.height - height - 16 : (parent.height - height) / 2
                spacing: 14
                PrimaryButton {
                    objectName: "resultLeaveBtn"
                    width: 170
                    kind: "danger"
                    text: qsTr("Leave Table")
                    onClicked: root.result.leaveBtn()
                }
                PrimaryButton {
                    objectName: "resultWatchAgainBtn"
                    visible: root.result ? root.result.watchAgainVisible : false
                    width: 170
                    kind: "secondary"
                    text: qsTr("Watch again")
                    onClicked: root.result.watchAgainBtn()
                }
                PrimaryButton {
                    objectName: "resultSplitBtn"
                    visible: root.result ? root.result.splitBtnVisible : false
                    width: 170
                    kind: "secondary"
                    text: qsTr("Don't Split")
                    onClicked: root.result.splitBtn()
                }
                PrimaryButton {
                    objectName: "resultContinueBtn"
                    width: 170
                    text: qsTr("Close")
                    onClicked: root.result.closeBtn()
                }
            }
        }
    }
}
