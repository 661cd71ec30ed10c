// Report a problem, over the table: the issue type, a comment and Send.
// Draws ReportAProblempanel.
import QtQuick
import Rummy.Common
import Rummy.Screens.Account

PopUpFrame {
    id: root
    title: qsTr("Report a problem")
    closeObjectName: "reportCloseBtn"
    onClosed: root.screen.closeBtn()

    AppDropDown {
        objectName: "issueTypeText"
        width: root.innerWidth
        label: qsTr("Issue type")
        model: root.screen ? root.screen.reasons : []
        currentIndex: root.screen ? Math.max(0, root.screen.reasons.indexOf(root.screen.issueTypeText)) : 0
        onActivated: (index) => root.screen.issueTypeText = root.screen.reasons[index]
    }
    AppTextField {
        width: root.innerWidth
        label: qsTr("What happened?")
        inputObjectName: "commentField"
        text: root.screen ? root.screen.commentField : ""
        onEdited: (text) => root.screen.commentField = text
        onAccepted: root.screen.OnReportClick()
    }
    PrimaryButton {
        objectName: "ReportBtn"
        width: root.innerWidth
        text: qsTr("Send report")
        onClicked: root.screen.OnReportClick()
    }
}
