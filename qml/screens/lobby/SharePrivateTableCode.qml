// The host's code panel at a waiting private table: the code, copy, share and close,
// with a short notice at the foot. Draws SharePrivateTableCode over the game room.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    readonly property real unit: Math.min(width / 1280, height / 720)

    Dialog {
        id: dialog
        anchors.fill: parent
        scrimShown: false
        modal: false
        title: qsTr("Invite your friends")
        closeObjectName: "closeBtn"
        preferredWidth: 560
        raise: 110
        stageScale: Theme.dialogScale(width, height)
        onClosed: root.screen.closeBtn()

        Text {
            objectName: "tableIdCode"
            text: root.screen ? root.screen.tableIdCode : ""
            color: Theme.ink
            font.family: Theme.family
            font.pixelSize: Theme.title + 2
            font.bold: true
            width: dialog.innerWidth
            elide: Text.ElideMiddle
        }
        Text {
            text: qsTr("Friends join from Private Table › Join Table with this code.")
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.caption + 1
            width: dialog.innerWidth
            wrapMode: Text.WordWrap
        }
        buttons: [
            PrimaryButton {
                objectName: "copyCodeBtn"
                width: 220
                kind: "secondary"
                text: qsTr("Copy code")
                onClicked: root.screen.copyCodeBtn()
            },
            PrimaryButton {
                objectName: "shareCodeBtn"
                width: 220
                text: qsTr("Share")
                onClicked: root.screen.shareCodeBtn()
            }
        ]
    }

    Rectangle {
        objectName: "notice"
        visible: root.screen ? root.screen.notice.showing : false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40 * root.unit
        width: noticeText.implicitWidth + 40; height: 44; radius: 22
        color: Qt.rgba(0, 0, 0, 0.8)
        Text {
            id: noticeText
            anchors.centerIn: parent
            text: root.screen ? root.screen.notice.text : ""
            color: "white"
            font.family: Theme.family
            font.pixelSize: Theme.body
        }
    }
}
