// The notifications: one card per message with its mark-as-read button, or a
// quiet line when there are none. Draws NotificationPanel.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("Notifications")
    onBackClicked: root.screen.backBtn()

    Text {
        objectName: "noNotifications"
        visible: root.screen ? root.screen.fetched && root.screen.NotificationSlotparent.length === 0 : false
        anchors.centerIn: parent
        text: qsTr("No notifications yet.")
        color: Theme.textOnFelt
        font.family: Theme.family
        font.pixelSize: Stage.px(Theme.heading)
    }
    ListView {
        id: list
        objectName: "NotificationSlotparent"
        x: root.portrait ? 20 : 140; y: 24
        width: root.bodyWidth - 2 * x; height: parent.height - 48
        clip: true
        spacing: 12
        model: root.screen ? root.screen.NotificationSlotparent : []
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "notification" + index
            width: list.width
            height: Math.max(76, message.implicitHeight + 32)
            radius: Theme.radius
            color: modelData.read ? "#efe6d2" : Theme.paper
            border.color: modelData.read ? Theme.paperEdge : Theme.goldDeep
            border.width: modelData.read ? 1 : 2
            Rectangle {
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                width: 12; height: 12; radius: 6
                color: modelData.read ? "transparent" : Theme.ruby
            }
            Column {
                id: message
                x: 44
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - readBtn.width - 40
                spacing: 4
                Row {
                    width: parent.width
                    spacing: 12
                    Text {
                        objectName: "titleText"
                        visible: text.length > 0
                        width: Math.min(implicitWidth, parent.width - dateText.width - 12)
                        elide: Text.ElideRight
                        text: modelData.title
                        color: Theme.ink
                        font.family: Theme.family
                        font.pixelSize: Stage.px(Theme.body + 1)
                        font.bold: true
                    }
                    Text {
                        id: dateText
                        objectName: "dateText"
                        text: modelData.date
                        color: Theme.inkSoft
                        font.family: Theme.family
                        font.pixelSize: Stage.px(12)
                    }
                }
                Text {
                    objectName: "messageText"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: modelData.messageText
                    color: modelData.read ? Theme.inkSoft : Theme.ink
                    font.family: Theme.family
                    font.pixelSize: Stage.px(Theme.body + 1)
                }
            }
            PrimaryButton {
                id: readBtn
                objectName: "readableNotificationBtn"
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                width: 170
                kind: "secondary"
                text: modelData.read ? qsTr("Read ✓") : qsTr("Mark read")
                onClicked: root.screen.MakeNotificationReadable(modelData.id)
            }
        }
    }
}
