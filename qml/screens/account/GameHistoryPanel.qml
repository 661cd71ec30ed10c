// The game history: one row per game with its table id and amount. Draws GameHistoryPanel.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("Game history")
    onBackClicked: root.screen.backBtn()

    Text {
        objectName: "gameHistoryStatus"
        visible: root.screen ? root.screen.statusText.length > 0 : false
        anchors.centerIn: parent
        text: qsTranslate("Texts", root.screen ? root.screen.statusText : "")
        color: Theme.textOnFelt
        font.family: Theme.family
        font.pixelSize: Stage.px(Theme.heading)
    }
    ListView {
        id: list
        objectName: "SpawnParent"
        x: root.portrait ? 20 : 200; y: 24
        width: root.bodyWidth - 2 * x; height: parent.height - 48
        clip: true
        spacing: 10
        model: root.screen ? root.screen.rows : []
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "gameHistoryRow" + index
            width: list.width
            height: 64
            radius: Theme.radius
            color: Theme.paper
            border.color: Theme.paperEdge
            Row {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14
                Rectangle {
                    width: 40; height: 40; radius: 20
                    color: Theme.felt
                    Text { anchors.centerIn: parent; text: "♠"; color: Theme.gold; font.pixelSize: Stage.px(20) }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    Text { text: qsTr("Table"); color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Stage.px(11) }
                    Text { objectName: "tableId"; text: modelData.tableId; color: Theme.ink; font.family: Theme.family; font.pixelSize: Stage.px(Theme.body + 1); font.bold: true }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Text { objectName: "gameType"; text: modelData.gameType; color: Theme.ink; font.family: Theme.family; font.pixelSize: Stage.px(Theme.body + 1) }
                    Text { objectName: "playedAt"; text: modelData.playedAt; color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Stage.px(12) }
                }
            }
            PrimaryButton {
                objectName: "watchGame" + index
                visible: modelData.watchable === true
                anchors.right: parent.right
                anchors.rightMargin: 180
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 120
                kind: "secondary"
                text: qsTr("Watch")
                Accessible.name: qsTr("Watch the game at table %1 again").arg(modelData.tableId)
                onClicked: root.screen.watchBtn(index)
            }
            Text {
                objectName: "amount"
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.amount
                color: modelData.amount.indexOf("-") === 0 ? Theme.rubyDeep : Theme.credited
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.heading)
                font.bold: true
            }
        }
    }
}
