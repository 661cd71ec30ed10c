// Get a quote: contact details, budget, timing and the kind of solution, more
// details and Submit. Draws InquiryFormView.
import QtQuick
import QtQuick.Controls.Basic as Basic
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("Get a Quote")
    onBackClicked: root.screen.backBtn()
    readonly property real half: (card.width - 2 * card.padding - Theme.margin) / 2

    Panel {
        id: card
        x: root.portrait ? 20 : 100; y: Math.max(16, (parent.height - height) / 2)
        width: root.bodyWidth - 2 * x; height: form.implicitHeight + 2 * padding
        Column {
            id: form
            width: parent.width
            spacing: Theme.gap + 4
            Grid {
                columns: 2
                columnSpacing: Theme.margin
                rowSpacing: Theme.gap + 4
                AppTextField { width: root.half; label: qsTr("Name"); inputObjectName: "Name"; text: root.screen ? root.screen.Name : ""; onEdited: (text) => root.screen.Name = text }
                AppTextField { width: root.half; label: qsTr("E-mail"); inputObjectName: "Email"; inputMethodHints: Qt.ImhEmailCharactersOnly; text: root.screen ? root.screen.Email : ""; onEdited: (text) => root.screen.Email = text }
                AppTextField { width: root.half; label: qsTr("Mobile number"); inputObjectName: "Mobile"; inputMethodHints: Qt.ImhDialableCharactersOnly; text: root.screen ? root.screen.Mobile : ""; onEdited: (text) => root.screen.Mobile = text }
                AppTextField { width: root.half; label: qsTr("WhatsApp number"); inputObjectName: "WhatsAppNum"; inputMethodHints: Qt.ImhDialableCharactersOnly; text: root.screen ? root.screen.WhatsAppNum : ""; onEdited: (text) => root.screen.WhatsAppNum = text }
            }
            Row {
                spacing: Theme.margin
                readonly property real third: (form.width - 2 * Theme.margin) / 3
                Column {
                    spacing: 4
                    SectionTitle { text: qsTr("Budget") }
                    AppDropDown {
                        objectName: "BudgetDropDown"
                        width: parent.parent.third
                        label: qsTr("Budget")
                        model: root.screen ? root.screen.budgets : []
                        currentIndex: root.screen ? Math.max(0, root.screen.budgets.indexOf(root.screen.SelectedBudget)) : 0
                        onActivated: (index) => root.screen.SelectBudget(index)
                    }
                }
                Column {
                    spacing: 4
                    SectionTitle { text: qsTr("How soon") }
                    AppDropDown {
                        objectName: "RequiredTimeDropDown"
                        width: parent.parent.third
                        label: qsTr("How soon")
                        model: root.screen ? root.screen.times : []
                        currentIndex: root.screen ? Math.max(0, root.screen.times.indexOf(root.screen.SelectedTime)) : 0
                        onActivated: (index) => root.screen.SelectTime(index)
                    }
                }
                Column {
                    spacing: 4
                    SectionTitle { text: qsTr("Solution") }
                    AppDropDown {
                        objectName: "SolutionsTypesDropDown"
                        width: parent.parent.third
                        label: qsTr("Solution")
                        model: root.screen ? root.screen.solutions : []
                        currentIndex: root.screen ? Math.max(0, root.screen.solutions.indexOf(root.screen.SelectedSolution)) : 0
                        onActivated: (index) => root.screen.SelectSolution(index)
                    }
                }
            }
            SectionTitle { text: qsTr("More details") }
            Basic.TextArea {
                objectName: "MoreDetails"
                width: parent.width
                height: 90
                wrapMode: TextEdit.Wrap
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.body)
                text: root.screen ? root.screen.MoreDetails : ""
                onTextChanged: if (root.screen && text !== root.screen.MoreDetails) root.screen.MoreDetails = text
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: "white"
                    border.color: parent.activeFocus ? Theme.goldDeep : Theme.paperEdge
                    border.width: parent.activeFocus ? 2 : 1
                }
            }
            PrimaryButton {
                objectName: "SubmitBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 320
                text: qsTr("Submit")
                onClicked: root.screen.OnSubmit()
            }
        }
    }
}
