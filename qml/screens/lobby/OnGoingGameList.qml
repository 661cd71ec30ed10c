// The player's running tables in a panel sliding in from the right; each row re-joins
// its table. Draws OnGoingGameList.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    readonly property real unit: Math.min(width / 1280, height / 720)

    Rectangle { anchors.fill: parent; color: Theme.scrim; MouseArea { anchors.fill: parent; onClicked: root.screen.DisableActiveGamesPanel() } }

    Item {
        width: 1280; height: 720
        scale: root.unit
        transformOrigin: Item.TopLeft
        x: (root.width - width * scale) / 2 + (root.screen ? root.screen.slidingEffect.x * root.unit : 0)
        y: (root.height - height * scale) / 2

        Panel {
            id: card
            anchors.right: parent.right
            anchors.rightMargin: 30
            y: 30
            width: 620; height: 660
            MouseArea { anchors.fill: parent }
            Text {
                id: title
                text: "My Running Games"
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Theme.title
                font.bold: true
            }
            Text {
                objectName: "noRunningGames"
                anchors.centerIn: parent
                visible: root.screen ? root.screen.rows.length === 0 : false
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "You have no running games. Pick a table in the lobby to start one."
                color: Theme.inkSoft
                font.family: Theme.family
                font.pixelSize: Theme.heading
            }
            Flickable {
                anchors.top: title.bottom
                anchors.topMargin: Theme.gapLarge
                width: parent.width
                height: parent.height - y
                contentHeight: slots.height
                clip: true
                Column {
                    id: slots
                    objectName: "slotParent"
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: root.screen ? root.screen.rows : []
                        Rectangle {
                            objectName: "gameListSlot" + index
                            width: slots.width; height: 90
                            radius: Theme.radiusSmall
                            color: "#f3e6c4"
                            border.color: Theme.paperEdge
                            Column {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - joinButton.width - 48
                                spacing: 4
                                Text { text: modelData.label; color: Theme.goldDeep; font.family: Theme.family; font.pixelSize: Theme.caption; font.bold: true; elide: Text.ElideRight; width: parent.width }
                                Text { text: modelData.title; color: Theme.ink; font.family: Theme.family; font.pixelSize: Theme.heading; font.bold: true; elide: Text.ElideRight; width: parent.width }
                            }
                            PrimaryButton {
                                id: joinButton
                                objectName: "joinBtn" + index
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: 130
                                text: "Join"
                                onClicked: root.screen.JoinOnGoingGameList(index)
                            }
                        }
                    }
                }
            }
        }
        RoundButton {
            objectName: "closeBtn"
            x: card.x + card.width - 30; y: card.y - 18
            glyph: "×"
            label: "Close"
            onClicked: root.screen.DisableActiveGamesPanel()
        }
    }
}
