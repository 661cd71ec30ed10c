// The host's code panel at a waiting private table: the code, copy, share and close,
// with a short notice at the foot. Draws SharePrivateTableCode over the game room.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    readonly property real unit: Math.min(width / 1280, height / 720)

    Item {
        width: 1280; height: 720
        scale: root.unit
        transformOrigin: Item.TopLeft
        x: (root.width - width * scale) / 2
        y: (root.height - height * scale) / 2

        Panel {
            id: card
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 560; height: 230
            Column {
                anchors.fill: parent
                spacing: Theme.gapLarge
                Text {
                    text: "Invite your friends"
                    color: Theme.inkSoft
                    font.family: Theme.family
                    font.pixelSize: Theme.body
                    font.bold: true
                }
                Text {
                    objectName: "tableIdCode"
                    text: root.screen ? root.screen.tableIdCode : ""
                    color: Theme.ink
                    font.family: Theme.family
                    font.pixelSize: Theme.title + 2
                    font.bold: true
                    width: parent.width
                    elide: Text.ElideMiddle
                }
                Row {
                    spacing: Theme.gapLarge
                    PrimaryButton {
                        objectName: "copyCodeBtn"
                        width: 240
                        kind: "secondary"
                        text: "Copy code"
                        onClicked: root.screen.copyCodeBtn()
                    }
                    PrimaryButton {
                        objectName: "shareCodeBtn"
                        width: 240
                        text: "Share"
                        onClicked: root.screen.shareCodeBtn()
                    }
                }
                Text {
                    text: "Friends join from Private Table › Join Table with this code."
                    color: Theme.inkSoft
                    font.family: Theme.family
                    font.pixelSize: Theme.caption
                    width: parent.width
                    wrapMode: Text.WordWrap
                }
            }
        }
        RoundButton {
            objectName: "closeBtn"
            x: card.x + card.width - 30; y: card.y - 18
            glyph: "×"
            label: "Close"
            onClicked: root.screen.closeBtn()
        }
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
