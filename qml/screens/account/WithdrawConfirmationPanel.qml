// The withdrawal amount pop-up: the message, the amount in whole rupees and Confirm.
// Draws WithdrawConfirmationPanel.
import QtQuick
import Rummy.Common

PopUpFrame {
    id: root
    title: qsTr("Withdraw")
    closeObjectName: "withdrawCloseBtn"
    onClosed: root.screen.closeBtn()

    Text {
        objectName: "withdrawMessageText"
        width: root.innerWidth
        wrapMode: Text.Wrap
        text: qsTranslate("Texts", root.screen ? root.screen.messageText : "")
        color: Theme.inkSoft
        font.family: Theme.family
        font.pixelSize: Theme.body
    }
    AppTextField {
        width: root.innerWidth
        label: qsTr("Amount")
        prefix: "₹"
        inputObjectName: "amountInputField"
        placeholderText: qsTr("Minimum ₹100")
        inputMethodHints: Qt.ImhDigitsOnly
        maximumLength: 12
        text: root.screen ? root.screen.amountInputField : ""
        onEdited: (text) => root.screen.amountInputField = text
        onAccepted: root.screen.OnConfirmClick()
    }
    PrimaryButton {
        objectName: "confirmWithdrawBtn"
        width: root.innerWidth
        text: qsTr("Confirm")
        onClicked: root.screen.OnConfirmClick()
    }
}
