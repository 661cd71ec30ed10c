// Refer a friend: the referral code with Copy, and Share for the invitation.
// Draws ReferFriendPanel.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("Refer a Friend")
    onBackClicked: root.screen.backBtn()

    Panel {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(24, (parent.height - height) / 2)
        width: Math.min(640, root.bodyWidth - 40); height: column.implicitHeight + 2 * padding
        Column {
            id: column
            width: parent.width
            spacing: Theme.gapLarge
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                Repeater {
                    model: ["♥", "♠", "♦", "♣"]
                    Text {
                        required property string modelData
                        required property int index
                        text: modelData
                        color: index % 2 === 0 ? Theme.ruby : Theme.ink
                        font.pixelSize: Stage.px(40)
                    }
                }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Invite your friends to play. They enter your code when they sign up.")
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.heading)
            }
            SectionTitle { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Your referral code") }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 360; height: 64; radius: Theme.radiusSmall
                color: "white"
                border.color: Theme.goldDeep
                border.width: 2
                Text {
                    objectName: "refferalCode"
                    anchors.centerIn: parent
                    text: root.screen && root.screen.refferalCode.length > 0 ? root.screen.refferalCode : "—"
                    color: Theme.ink
                    font.family: Theme.family
                    font.pixelSize: Stage.px(Theme.title)
                    font.bold: true
                    font.letterSpacing: 3
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapLarge
                PrimaryButton { objectName: "copyReferCodeBtn"; width: 220; kind: "secondary"; text: qsTr("Copy code"); onClicked: root.screen.copyReferCodeBtn() }
                PrimaryButton { objectName: "referFriend"; width: 220; text: qsTr("Share"); onClicked: root.screen.referFriend() }
            }
        }
    }
    Rectangle {
        objectName: "notice"
        visible: root.screen ? root.screen.notice.showing : false
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 70
        width: noticeText.implicitWidth + 40; height: 44; radius: 22
        color: Qt.rgba(0, 0, 0, 0.75)
        Text { id: noticeText; anchors.centerIn: parent; text: root.screen ? root.screen.notice.text : ""; color: "white"; font.family: Theme.family; font.pixelSize: Stage.px(Theme.body) }
    }
}
