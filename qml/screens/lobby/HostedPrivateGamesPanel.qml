// The private tables the player hosted: one card per table with its game type's
// suit, code, entry amount and date. Draws HostedPrivateGamesPanel.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("Hosted Games")
    onBackClicked: root.screen.backBtn()
    readonly property var icons: ({ PointsGameIcon: "♥", PoolGameIcon: "♠", DealsGameIcon: "♦" })

    Text {
        objectName: "noHostedGames"
        visible: root.screen ? root.screen.SpawnParent.length === 0 : false
        anchors.centerIn: parent
        text: qsTr("You have not hosted a private table yet.")
        color: Theme.textOnFelt
        font.family: Theme.family
        font.pixelSize: Stage.px(Theme.heading)
    }
    ListView {
        id: list
        objectName: "SpawnParent"
        x: root.portrait ? 20 : 140; y: 24
        width: root.bodyWidth - 2 * x; height: parent.height - 48
        clip: true
        spacing: 12
        model: root.screen ? root.screen.SpawnParent : []
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "hostedGame" + index
            width: list.width; height: 80
            radius: Theme.radius
            color: Theme.paper
            border.color: Theme.paperEdge
            Row {
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                Rectangle {
                    width: 50; height: 50; radius: 25
                    color: Theme.felt
                    border.color: Theme.gold
                    Text { anchors.centerIn: parent; text: root.icons[modelData.GameTypeIcon] || "♠"; color: modelData.GameTypeIcon === "PoolGameIcon" ? Theme.gold : "#ff8a80"; font.pixelSize: Stage.px(26) }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Text { objectName: "TableID"; text: modelData.TableID; color: Theme.ink; font.family: Theme.family; font.pixelSize: Stage.px(Theme.body + 2); font.bold: true }
                    Text { objectName: "GameType"; text: modelData.GameType; color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption + 1) }
                }
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                Text { objectName: "BetAmount"; anchors.right: parent.right; text: modelData.BetAmount; color: "#2e7d32"; font.family: Theme.family; font.pixelSize: Stage.px(Theme.heading); font.bold: true }
                Text { objectName: "CreatedDateTime"; anchors.right: parent.right; text: modelData.CreatedDateTime; color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption) }
            }
        }
    }
}
