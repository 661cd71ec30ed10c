// Coins: one card per pack with its coins and price, and Buy. Draws PurchaseController.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("Buy Coins")
    onBackClicked: root.screen.DisablePurchasePanelPanelView()

    Text {
        x: root.portrait ? 20 : 100; y: 36
        width: root.bodyWidth - 2 * x
        wrapMode: Text.Wrap
        text: root.screen && root.screen.coinPriceText.length > 0 ? root.screen.coinPriceText : qsTr("Coins pay for private tables.")
        color: Theme.textOnFelt
        font.family: Theme.family
        font.pixelSize: Stage.px(Theme.heading)
    }
    Grid {
        objectName: "parentOfPurchaseRequest"
        columns: root.portrait ? 2 : 8
        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        spacing: 28
        Repeater {
            model: root.screen ? root.screen.parentOfPurchaseRequest : []
            Panel {
                required property QtObject modelData
                required property int index
                objectName: "coinPack" + index
                width: 240; height: 300
                Column {
                    anchors.centerIn: parent
                    spacing: 14
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 96; height: 96; radius: 48
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#ffe28a" }
                            GradientStop { position: 1; color: Theme.goldDeep }
                        }
                        border.color: "#8a5d0a"
                        border.width: 3
                        Text { anchors.centerIn: parent; text: "●"; color: "#8a5d0a"; font.pixelSize: Stage.px(40) }
                    }
                    Text {
                        objectName: "numberCoinsCount"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.numberCoinsCount
                        color: Theme.ink
                        font.family: Theme.family
                        font.pixelSize: Stage.px(Theme.title)
                        font.bold: true
                    }
                    Text {
                        objectName: "PurchaseAmount"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.PurchaseAmount.length > 0 ? "₹" + modelData.PurchaseAmount : "—"
                        color: Theme.inkSoft
                        font.family: Theme.family
                        font.pixelSize: Stage.px(Theme.heading)
                    }
                    PrimaryButton {
                        objectName: "Buybtn"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 180
                        enabled: root.screen ? !root.screen.busy && modelData.PurchaseAmount.length > 0 : false
                        text: qsTr("Buy")
                        onClicked: modelData.OnBuyClick()
                    }
                }
            }
        }
    }
}
