// The player's running tables in a panel sliding in from the right; each row re-joins
// its table. Draws OnGoingGameList.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null

    Sheet {
        id: sheet
        anchors.fill: parent
        title: qsTr("My Running Games")
        slide: root.screen ? root.screen.slidingEffect.x : 0
        onClosed: root.screen.DisableActiveGamesPanel()

        Text {
            objectName: "noRunningGames"
            visible: root.screen ? root.screen.rows.length === 0 : false
            width: sheet.innerWidth
            bottomPadding: Theme.gapLarge
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("You have no running games. Pick a table in the lobby to start one.")
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Stage.px(Theme.heading)
        }
        Flickable {
            width: sheet.innerWidth
            height: Math.min(slots.height, sheet.bodyRoom)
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
                        color: Theme.paperDeep
                        border.color: Theme.paperEdge
                        Accessible.role: Accessible.ListItem
                        Accessible.name: modelData.label + ", " + modelData.title
                        Column {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - joinButton.width - 48
                            spacing: 4
                            Text { text: modelData.label; color: Theme.goldDeep; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption); font.bold: true; elide: Text.ElideRight; width: parent.width }
                            Text { text: modelData.title; color: Theme.ink; font.family: Theme.family; font.pixelSize: Stage.px(Theme.body + 2); font.bold: true; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; width: parent.width }
                        }
                        PrimaryButton {
                            id: joinButton
                            objectName: "joinBtn" + index
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 130
                            text: qsTr("Join")
                            onClicked: root.screen.JoinOnGoingGameList(index)
                        }
                    }
                }
            }
        }
    }
}
