// The wallet: cash and withdrawable cash with Withdraw, then the roads to bank
// details, KYC, add cash and coins, and the statements. Draws WithdrawPanelView.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("My Wallet")
    uprightBody: true
    onBackClicked: root.screen.DisableWithdrawPanelView()

    component Figure: Column {
        property string caption: ""
        property string amount: ""
        property alias amountObjectName: amountText.objectName
        spacing: 4
        SectionTitle { text: parent.caption; floor: Stage.least }
        Text {
            id: amountText
            text: parent.amount.length > 0 ? parent.amount : "—"
            color: Theme.ink
            font.family: Theme.family
            font.pixelSize: Stage.px(Theme.display - 6)
            font.bold: true
        }
    }
    component Road: Rectangle {
        property string glyph: ""
        property string label: ""
        property string line: ""
        signal clicked()
        width: root.portrait ? 327 : 250; height: 92
        radius: Theme.radius
        color: area.pressed ? Theme.feltDeep : Qt.rgba(0, 0, 0, 0.32)
        border.color: Theme.goldDeep
        border.width: 2
        Accessible.role: Accessible.Button
        Accessible.name: label
        activeFocusOnTab: true
        Accessible.onPressAction: clicked()
        Keys.onReturnPressed: clicked()
        Keys.onSpacePressed: clicked()
        FocusRing {}
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            spacing: 12
            Rectangle {
                width: 48; height: 48; radius: 24
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.felt
                border.color: Theme.gold
                Text { anchors.centerIn: parent; text: glyph; color: Theme.gold; font.pixelSize: Stage.px(22); font.bold: true }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.parent.width - 92
                Text { text: label; color: Theme.textOnFelt; font.family: Theme.family; font.pixelSize: Stage.px(Theme.body + 1); font.bold: true }
                Text { width: parent.width; text: line; color: Theme.textOnFeltSoft; font.family: Theme.family; font.pixelSize: Stage.px(12); wrapMode: Text.Wrap }
            }
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: parent.clicked() }
    }

    Panel {
        id: card
        x: root.portrait ? 20 : 100; y: 36
        width: root.bodyWidth - 2 * x; height: root.portrait ? 290 : 220

        Row {
            // Upright, the figures on top and the buttons under them.
            y: root.portrait ? 32 : (parent.height - height) / 2
            spacing: root.portrait ? 28 : 60
            Figure {
                caption: qsTr("Cash balance")
                amount: root.screen ? root.screen.totalCashHeader : ""
                amountObjectName: "totalCashHeader"
            }
            Rectangle { width: 1; height: 110; color: Theme.paperEdge }
            Figure {
                caption: qsTr("Withdrawable")
                amount: root.screen ? root.screen.totalCashWithdrawal : ""
                amountObjectName: "totalCashWithdrawal"
                Row {
                    spacing: 6
                    Text { text: qsTr("Minimum ₹100"); color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption) }
                    Rectangle {
                        objectName: "informationPopup"
                        width: Math.max(22, infoGlyph.implicitHeight + 2); height: width; radius: width / 2
                        color: Theme.felt
                        Text { id: infoGlyph; anchors.centerIn: parent; text: "i"; color: Theme.gold; font.pixelSize: Stage.px(14); font.bold: true }
                        Accessible.role: Accessible.Button
                        Accessible.name: "Minimum withdrawal"
                        activeFocusOnTab: true
                        Accessible.onPressAction: root.screen.informationPopup()
                        Keys.onReturnPressed: root.screen.informationPopup()
                        Keys.onSpacePressed: root.screen.informationPopup()
                        FocusRing {}
                        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.screen.informationPopup() }
                    }
                }
            }
            Rectangle { width: 1; height: 110; color: Theme.paperEdge }
            Figure {
                caption: qsTr("Coins")
                amount: root.screen ? root.screen.coinsText : ""
                amountObjectName: "walletCoinsText"
            }
        }
        Grid {
            anchors.right: parent.right
            anchors.rightMargin: root.portrait ? (parent.width - width) / 2 : 0
            y: root.portrait ? parent.height - height - 28 : (parent.height - height) / 2
            columns: root.portrait ? 2 : 1
            spacing: 14
            PrimaryButton {
                objectName: "withdrawBtn"
                width: 260
                text: qsTr("Withdraw")
                onClicked: root.screen.withdrawBtn()
            }
            PrimaryButton {
                objectName: "addCashBtn"
                width: 260
                kind: "secondary"
                text: qsTr("Add Cash")
                onClicked: root.screen.addCashBtn()
            }
        }
    }

    Grid {
        x: root.portrait ? 20 : 100; y: card.y + card.height + 36
        columns: root.portrait ? 2 : 4
        columnSpacing: 26
        rowSpacing: 22
        Road { objectName: "bankAccountDetailsBtn"; glyph: "⌂"; label: qsTr("Bank details"); line: qsTr("Where winnings are paid"); onClicked: root.screen.bankAccountDetailsBtn() }
        Road { objectName: "kycBtn"; glyph: "✓"; label: qsTr("KYC"); line: qsTr("Aadhaar and PAN"); onClicked: root.screen.kycBtn() }
        Road { objectName: "buyCoinsBtn"; glyph: "●"; label: qsTr("Buy coins"); line: root.screen && root.screen.coinsText.length > 0 ? qsTr("You hold %1").arg(root.screen.coinsText) : qsTr("For private tables"); onClicked: root.screen.buyCoinsBtn() }
        Road { objectName: "transactionHistory"; glyph: "↑"; label: qsTr("Withdrawals"); line: qsTr("Requests and transfers"); onClicked: root.screen.transactionHistory() }
        Road { objectName: "depositHistory"; glyph: "↓"; label: qsTr("Deposits"); line: qsTr("Money you added"); onClicked: root.screen.depositHistory() }
        Road { objectName: "bonusHistory"; glyph: "★"; label: qsTr("Bonuses"); line: qsTr("Bonus credits"); onClicked: root.screen.bonusHistory() }
        Road { objectName: "gameHistory"; glyph: "♠"; label: qsTr("Games"); line: qsTr("Tables you played"); onClicked: root.screen.gameHistory() }
    }
}
