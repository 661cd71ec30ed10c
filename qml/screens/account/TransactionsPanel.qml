// A transaction list (deposits, withdrawals or bonuses): one card per record with
// what it was, its date and reference, the amount and its status chip, or the
// status line. Draws TransactionsPanel.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTranslate("Texts", root.screen ? root.screen.title : "")
    onBackClicked: root.screen.backBtn()

    Text {
        objectName: "errorMessageText"
        visible: root.screen ? root.screen.errorMessageShown : false
        anchors.centerIn: parent
        width: Math.min(700, root.bodyWidth - 40)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.screen ? root.screen.errorMessageText : ""
        color: Theme.textOnFelt
        font.family: Theme.family
        font.pixelSize: Stage.px(Theme.heading)
    }
    ListView {
        id: list
        objectName: "SpawnParent"
        x: root.portrait ? 20 : 100; y: 24
        width: root.bodyWidth - 2 * x; height: parent.height - 48
        clip: true
        spacing: 12
        model: root.screen ? root.screen.rows : []
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "transactionsRow" + index
            width: list.width
            // As tall as its lines: one more when the server says more.
            height: Math.max(lines.implicitHeight, figures.implicitHeight) + 28
            radius: Theme.radius
            color: Theme.paper
            border.color: Theme.paperEdge
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.remarkText + ", " + modelData.amount + ", " + modelData.status + ", " + modelData.dateAndTime
            Column {
                id: lines
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - figures.width - 60
                spacing: 4
                Text { objectName: "remarkText"; width: parent.width; elide: Text.ElideRight; text: modelData.remarkText; color: Theme.ink; font.family: Theme.family; font.pixelSize: Stage.px(Theme.body + 1); font.bold: true }
                Text {
                    objectName: "dateAndTime"
                    width: parent.width
                    elide: Text.ElideRight
                    text: modelData.transactionId.length > 0 ? qsTr("%1  ·  Ref %2").arg(modelData.dateAndTime).arg(modelData.transactionId) : modelData.dateAndTime
                    color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption + 1)
                }
                Text { objectName: "detailText"; visible: text.length > 0; width: parent.width; wrapMode: Text.Wrap; text: modelData.detailText; color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption + 1) }
            }
            Column {
                id: figures
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                // Only money that arrived is green; a failed amount is struck through.
                Text {
                    objectName: "amount"
                    anchors.right: parent.right
                    text: modelData.amount
                    color: modelData.statusKind === "credited" ? Theme.credited : modelData.statusKind === "failed" ? Theme.inkSoft : Theme.ink
                    font.strikeout: modelData.statusKind === "failed"
                    font.family: Theme.family; font.pixelSize: Stage.px(Theme.heading); font.bold: true
                }
                StatusChip { objectName: "status"; anchors.right: parent.right; text: modelData.status; kind: modelData.statusKind }
            }
        }
    }
}
