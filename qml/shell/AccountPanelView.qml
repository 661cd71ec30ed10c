// The account panel: the wallet figures as last fetched (total, in play,
// withdrawable; the bonus part stays hidden). Draws AccountPanelView.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("My account")
    onBackClicked: root.screen.DisableAccoutPanelView()

    component Figure: Panel {
        property string caption: ""
        property string amount: ""
        property string glyph: ""
        property alias amountObjectName: amountText.objectName
        id: figure
        // Four across the stage; a long amount shrinks to fit its card.
        width: 280; height: 200
        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 10
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56; height: 56; radius: 28
                color: Theme.felt
                border.color: Theme.gold
                Text { anchors.centerIn: parent; text: glyph; color: Theme.gold; font.pixelSize: Stage.px(26); font.bold: true }
            }
            SectionTitle { anchors.horizontalCenter: parent.horizontalCenter; text: caption }
            Text {
                id: amountText
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: amount
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.display - 8)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.heading
                font.bold: true
            }
        }
    }

    Grid {
        id: figures
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        columns: root.portrait ? 2 : 4
        spacing: 24
        Figure { caption: qsTr("Total cash"); glyph: "₹"; amount: root.screen ? root.screen.totalCashText : ""; amountObjectName: "totalCashText" }
        Figure { caption: qsTr("In play"); glyph: "♠"; amount: root.screen ? root.screen.inPlayCashText : ""; amountObjectName: "inPlayCashText" }
        Figure { caption: qsTr("Withdrawable"); glyph: "↑"; amount: root.screen ? root.screen.withdrawCashText : ""; amountObjectName: "withdrawCashText" }
        Figure { caption: qsTr("Coins"); glyph: "✪"; amount: root.screen ? root.screen.coinsText : ""; amountObjectName: "accountCoinsText" }
    }
    Panel {
        objectName: "bonusSection"
        visible: root.screen ? root.screen.bonusSection : false
        anchors.horizontalCenter: parent.horizontalCenter
        y: figures.y + figures.height + 40
        width: 340; height: 90
        Text { anchors.centerIn: parent; text: qsTr("Bonus %1").arg(root.screen ? root.screen.bonus : ""); color: Theme.ink; font.family: Theme.family; font.pixelSize: Stage.px(Theme.heading) }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: figures.y + figures.height + 50
        text: qsTr("Figures as the house last stated them.")
        color: Theme.textOnFeltSoft
        font.family: Theme.family
        font.pixelSize: Stage.px(Theme.body)
    }
}
