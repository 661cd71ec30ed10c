// Bank details: the holder, bank, account number, IFSC code and branch, with the
// proof picture's upload and view beside them, and Save. Draws
// BankStatementRequestPanelView.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("Bank Details")
    onBackClicked: root.screen.DisableBankAccoutnPanelView()
    readonly property bool busy: root.screen ? root.screen.busy : true
    readonly property real half: (card.width - 2 * card.padding - Theme.margin) / 2

    Panel {
        id: card
        x: root.portrait ? 20 : 100; y: Math.max(24, (parent.height - height) / 2)
        width: root.bodyWidth - 2 * x; height: grid.height + save.height + 2 * padding + Theme.margin * 2

        Grid {
            id: grid
            columns: 2
            columnSpacing: Theme.margin
            rowSpacing: Theme.gapLarge
            AppTextField {
                width: root.half
                label: qsTr("Account holder name")
                inputObjectName: "accountHolderName"
                text: root.screen ? root.screen.accountHolderName : ""
                onEdited: (text) => root.screen.accountHolderName = text
            }
            AppTextField {
                width: root.half
                label: qsTr("Bank name")
                inputObjectName: "bankName"
                text: root.screen ? root.screen.bankName : ""
                onEdited: (text) => root.screen.bankName = text
            }
            AppTextField {
                width: root.half
                label: qsTr("Account number")
                inputObjectName: "accountNumber"
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 20
                text: root.screen ? root.screen.accountNumber : ""
                onEdited: (text) => root.screen.accountNumber = text
            }
            AppTextField {
                width: root.half
                label: qsTr("IFSC code")
                inputObjectName: "ifscCode"
                placeholderText: "ABCD0123456"
                maximumLength: 11
                text: root.screen ? root.screen.ifscCode : ""
                onEdited: (text) => root.screen.ifscCode = text.toUpperCase()
            }
            AppTextField {
                width: root.half
                label: qsTr("Branch")
                inputObjectName: "branchName"
                text: root.screen ? root.screen.branchName : ""
                onEdited: (text) => root.screen.branchName = text
            }
            Column {
                width: root.half
                spacing: 4
                Text { text: qsTr("Proof (cheque or passbook)"); color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption); font.bold: true }
                Row {
                    spacing: Theme.gap
                    PrimaryButton {
                        objectName: "uploadBtn"
                        width: (root.half - Theme.gap) / 2
                        kind: "secondary"
                        enabled: !root.busy
                        text: qsTr("Upload")
                        onClicked: root.screen.uploadBtn()
                    }
                    PrimaryButton {
                        objectName: "bankProof"
                        width: (root.half - Theme.gap) / 2
                        kind: "secondary"
                        text: root.screen && root.screen.hasProof ? qsTr("View proof ✓") : qsTr("View proof")
                        onClicked: root.screen.bankProof()
                    }
                }
            }
        }
        PrimaryButton {
            id: save
            objectName: "submitBtn"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            enabled: !root.busy
            text: qsTr("Save")
            onClicked: root.screen.submitBtn()
        }
    }
}
