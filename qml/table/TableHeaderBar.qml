// The strip above the table: id, game type, balance, prize, bet and the header buttons.
import QtQuick
import Rummy.Common

Rectangle {
    id: root
    objectName: "tableHeader"
    property QtObject header: null
    // The buttons on a row of their own under the fields (a narrow, upright room).
    property bool stacked: false
    implicitWidth: 1280
    implicitHeight: stacked ? 112 : 56
    height: implicitHeight
    color: Qt.rgba(0, 0, 0, 0.55)

    component Field: Column {
        property string title: ""
        property string value: ""
        spacing: 0
        Text { text: parent.title; color: "#b0bec5"; font.pixelSize: Stage.px(12) }
        Text { text: parent.value; color: "white"; font.pixelSize: Stage.px(17); font.bold: true }
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16
        y: ((root.stacked ? 56 : root.height) - height) / 2
        spacing: root.stacked ? 20 : 28
        Field { title: qsTr("Table"); value: root.header ? root.header.tableId : "" }
        Field { title: qsTr("Game"); value: root.header ? root.header.gameType : "" }
        Row {
            spacing: 6
            Rectangle {
                width: Math.max(22, coinGlyph.implicitHeight + 4)
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                color: root.header && !root.header.chipsImage ? "#43a047" : "#fbc02d"
                Text {
                    id: coinGlyph
                    anchors.centerIn: parent
                    font.pixelSize: Stage.px(12)
                    text: root.header && !root.header.chipsImage ? "\u20B9" : "c"
                    font.bold: true
                    color: "#1b1b1b"
                }
            }
            Field { objectName: "tableBalance"; title: qsTr("Balance"); value: qsTranslate("Texts", root.header ? root.header.walletAmount : "") }
        }
        Rectangle {
            visible: root.header ? root.header.prizeMoneyVisible : false
            width: prize.implicitWidth + 20
            height: Math.max(44, prize.implicitHeight + 6)
            radius: 8
            color: Qt.rgba(1, 0.76, 0.03, 0.2)
            border.color: "#ffc107"
            Field { id: prize; anchors.centerIn: parent; title: qsTr("Prize"); value: root.header ? root.header.prize : "" }
        }
        Field { title: qsTr("Entry"); value: root.header ? root.header.entryFeesText : "" }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: root.stacked ? 56 + (56 - height) / 2 : (root.height - height) / 2
        spacing: 10
        TableButton { objectName: "lastDealBtn"; text: qsTr("Last Deal"); tint: "#455a64"; onPressed: if (root.header) root.header.lastDealBtn() }
        TableButton { objectName: "settingsBtn"; text: qsTr("Settings"); tint: "#455a64"; onPressed: if (root.header) root.header.settingBtn() }
        TableButton { objectName: "leaveTableBtn"; text: qsTr("Leave"); tint: "#b71c1c"; onPressed: if (root.header) root.header.leaveTableBtn() }
    }
}
