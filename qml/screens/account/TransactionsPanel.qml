// A transaction list (deposits, withdrawals or bonuses): one card per record with
// its id, date, amount and remark, or the status line. Draws TransactionsPanel.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: root.screen ? root.screen.title : ""
    onBackClicked: root.screen.backBtn()

    Text {
        objectName: "errorMessageText"
        visible: root.screen ? root.screen.errorMessageShown : false
        anchors.centerIn: parent
        width: 700
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.screen ? root.screen.errorMessageText : ""
        color: Theme.textOnFelt
        font.family: Theme.family
        font.pixelSize: Theme.heading
    }
    ListView {
        id: list
        objectName: "SpawnParent"
        x: 100; y: 24
        width: 1080; height: parent.height - 48
        clip: true
        spacing: 12
        model: root.screen ? root.screen.rows : []
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "transactionsRow" + index
            width: list.width
            height: 86
            radius: Theme.radius
            color: Theme.paper
            border.color: Theme.paperEdge
            Column {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 260
                spacing: 4
                Text { objectName: "transactionId"; text: "ID  " + (modelData.transactionId.length > 0 ? modelData.transactionId : "—"); color: Theme.ink; font.family: Theme.family; font.pixelSize: Theme.body + 1; font.bold: true }
                Text { objectName: "remarkText"; width: parent.width; elide: Text.ElideRight; text: modelData.remarkText; color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Theme.caption + 1 }
            }
            Column {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text { objectName: "amount"; anchors.right: parent.right; text: modelData.amount; color: "#2e7d32"; font.family: Theme.family; font.pixelSize: Theme.heading; font.bold: true }
                Text { objectName: "dateAndTime"; anchors.right: parent.right; text: modelData.dateAndTime; color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Theme.caption }
            }
        }
    }
}
