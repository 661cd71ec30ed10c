// Add cash: the balance, the amount with its preset chips, the bonus code behind its
// link and the Add Cash button; beside it what a player wants to know before paying.
// Draws AddCashPanelView.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("Add Cash")
    onBackClicked: root.screen.DisableAddCashPanelPanelView()

    Panel {
        id: card
        x: root.portrait ? 20 : 100; y: 36
        width: root.portrait ? root.bodyWidth - 40 : 680; height: form.implicitHeight + 2 * padding

        Column {
            id: form
            width: parent.width
            spacing: Theme.gapLarge

            Row {
                spacing: 14
                Rectangle {
                    width: 56; height: 56; radius: 28
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#a6f0b5" }
                        GradientStop { position: 1; color: "#2e8b47" }
                    }
                    Text { anchors.centerIn: parent; text: "₹"; color: Theme.ink; font.pixelSize: Stage.px(28); font.bold: true }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    SectionTitle { text: qsTr("Current balance") }
                    Text {
                        objectName: "existingAmountText"
                        text: root.screen && root.screen.existingAmountText.length > 0 ? root.screen.existingAmountText : "—"
                        color: Theme.ink
                        font.family: Theme.family
                        font.pixelSize: Stage.px(Theme.title)
                        font.bold: true
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.paperEdge }

            AppTextField {
                width: parent.width
                label: qsTr("Amount to add")
                prefix: "₹"
                inputObjectName: "amountField"
                placeholderText: qsTr("Minimum ₹100")
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                maximumLength: 12
                text: root.screen ? root.screen.amountField : ""
                errorText: root.screen ? root.screen.amountError : ""
                onEdited: (text) => root.screen.amountField = text
                onAccepted: root.screen.DespositMoneyToWallet()
            }
            Row {
                spacing: 12
                Repeater {
                    model: root.screen ? root.screen.presets : []
                    Rectangle {
                        required property QtObject modelData
                        required property int index
                        objectName: "preset" + modelData.amountText
                        width: 116; height: 46; radius: 23
                        color: modelData.amountToggle ? Theme.gold : Theme.felt
                        border.color: modelData.amountToggle ? Theme.goldDeep : Theme.feltLight
                        border.width: 2
                        Text {
                            anchors.centerIn: parent
                            text: "₹" + modelData.amountText
                            color: modelData.amountTextColor
                            font.family: Theme.family
                            font.pixelSize: Stage.px(Theme.body + 1)
                            font.bold: true
                        }
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: "₹" + modelData.amountText
                        activeFocusOnTab: true
                        Accessible.onPressAction: modelData.toggle()
                        Keys.onReturnPressed: modelData.toggle()
                        Keys.onSpacePressed: modelData.toggle()
                        FocusRing {}
                        MouseArea { anchors.fill: parent; onClicked: modelData.toggle() }
                    }
                }
            }
            Item {
                width: parent.width
                height: root.screen && root.screen.bonusPanelShown ? bonus.height : bonusLink.height
                TextLink {
                    id: bonusLink
                    objectName: "bonusLink"
                    visible: !(root.screen && root.screen.bonusPanelShown)
                    text: qsTr("Have a bonus code?")
                    onClicked: root.screen.showBonusPanel()
                }
                AppTextField {
                    id: bonus
                    objectName: "bonusPanel"
                    visible: root.screen ? root.screen.bonusPanelShown : false
                    width: parent.width
                    label: qsTr("Bonus code")
                    inputObjectName: "bonusField"
                    placeholderText: qsTr("Enter your code")
                    text: root.screen ? root.screen.bonusField : ""
                    onEdited: (text) => root.screen.bonusField = text
                }
            }
            PrimaryButton {
                objectName: "addCashBtn"
                width: parent.width
                enabled: root.screen ? !root.screen.busy : false
                text: root.screen && root.screen.amountField.length > 0 ? qsTr("Add ₹%1").arg(root.screen.amountField) : qsTr("Add Cash")
                onClicked: root.screen.DespositMoneyToWallet()
            }
        }
    }

    Column {
        x: root.portrait ? card.x : card.x + card.width + 48
        y: root.portrait ? card.y + card.height + 36 : 60
        width: root.portrait ? card.width : 1280 - x - 100
        spacing: 22
        Repeater {
            model: [
                { glyph: "✓", title: qsTr("Safe and secure"), line: qsTr("You pay on the payment page; we never see your card.") },
                { glyph: "★", title: qsTr("Instant credit"), line: qsTr("The money reaches your wallet as soon as the payment is done.") },
                { glyph: "₹", title: qsTr("Withdraw winnings"), line: qsTr("Verify your KYC and bank account to withdraw.") }
            ]
            Row {
                required property var modelData
                spacing: 14
                Rectangle {
                    width: 48; height: 48; radius: 24
                    color: Qt.rgba(0, 0, 0, 0.3)
                    border.color: Theme.goldDeep
                    Text { anchors.centerIn: parent; text: modelData.glyph; color: Theme.gold; font.pixelSize: Stage.px(22) }
                }
                Column {
                    width: 300
                    spacing: 2
                    Text { text: modelData.title; color: Theme.gold; font.family: Theme.family; font.pixelSize: Stage.px(Theme.heading - 2); font.bold: true }
                    Text { width: parent.width; wrapMode: Text.Wrap; text: modelData.line; color: Theme.textOnFelt; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption + 1) }
                }
            }
        }
    }
}
