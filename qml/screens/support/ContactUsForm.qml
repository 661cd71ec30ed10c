// Contact us: the category chips, the message and Send. Draws ContactUsForm.
import QtQuick
import QtQuick.Controls.Basic as Basic
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("Contact Us")
    onBackClicked: root.screen.backBtn()

    Panel {
        id: card
        x: root.portrait ? 20 : 190; y: Math.max(24, (parent.height - height) / 2)
        width: root.bodyWidth - 2 * x; height: form.implicitHeight + 2 * padding

        Column {
            id: form
            width: parent.width
            spacing: Theme.gapLarge
            Text {
                text: qsTr("How can we help?")
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.heading)
                font.bold: true
            }
            SectionTitle { text: qsTr("Category") }
            Flow {
                width: parent.width
                spacing: 10
                Repeater {
                    model: root.screen ? root.screen.categories : []
                    Rectangle {
                        required property string modelData
                        readonly property bool chosen: root.screen && root.screen.categoryText === modelData
                        objectName: "category" + modelData.replace(" ", "")
                        width: label.implicitWidth + 36; height: 40; radius: 20
                        color: chosen ? Theme.gold : "white"
                        border.color: chosen ? Theme.goldDeep : Theme.paperEdge
                        Text { id: label; anchors.centerIn: parent; text: modelData; color: Theme.ink; font.family: Theme.family; font.pixelSize: Stage.px(Theme.body); font.bold: parent.chosen }
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData
                        activeFocusOnTab: true
                        Accessible.onPressAction: root.screen.categoryText = modelData
                        Keys.onReturnPressed: root.screen.categoryText = modelData
                        Keys.onSpacePressed: root.screen.categoryText = modelData
                        FocusRing {}
                        MouseArea { anchors.fill: parent; onClicked: root.screen.categoryText = modelData }
                    }
                }
            }
            SectionTitle { text: qsTr("Message") }
            Basic.TextArea {
                objectName: "messageField"
                width: parent.width
                height: 180
                wrapMode: TextEdit.Wrap
                placeholderText: qsTr("Tell us what happened")
                placeholderTextColor: "#a89a86"
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.body)
                text: root.screen ? root.screen.messageField : ""
                onTextChanged: if (root.screen && text !== root.screen.messageField) root.screen.messageField = text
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
                text: qsTr("Send")
                onClicked: root.screen.SubmitBtn()
            }
        }
    }
}
