// The lobby until its own screen lands: it says so, and offers quick practice
// play at a Points table for two. Draws QuickPlay.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null

    HeaderStrip {
        id: header
        width: parent.width
        title: "Lobby"
        leftItems: [
            Rectangle {
                width: 44; height: 44; radius: 22
                color: Theme.felt
                border.color: Theme.gold
                border.width: 2
                Text { anchors.centerIn: parent; text: "♠"; color: Theme.gold; font.pixelSize: 24 }
            },
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Practice"
                color: Theme.textOnFelt
                font.family: Theme.family
                font.pixelSize: Theme.body
                font.bold: true
            }
        ]
        Rectangle {
            objectName: "profileButton"
            anchors.verticalCenter: parent.verticalCenter
            width: profileText.implicitWidth + 32; height: 40; radius: 20
            color: Theme.felt
            border.color: Theme.gold
            border.width: 2
            Text {
                id: profileText
                anchors.centerIn: parent
                text: "My profile"
                color: Theme.gold
                font.family: Theme.family
                font.pixelSize: Theme.body
                font.bold: true
            }
            Accessible.role: Accessible.Button
            Accessible.name: profileText.text
            MouseArea { anchors.fill: parent; onClicked: root.screen.openProfile() }
        }
    }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: header.height / 2
        spacing: Theme.margin

        Panel {
            id: tile
            width: Math.min(root.width * 0.46, 520)
            height: Math.min(root.height * 0.62, 380)
            Column {
                anchors.fill: parent
                spacing: Theme.gap
                Text {
                    text: "Points Rummy"
                    color: Theme.ink
                    font.family: Theme.family
                    font.pixelSize: Theme.title
                    font.bold: true
                }
                Text {
                    text: "Practice · 2 players · free chips"
                    color: Theme.inkSoft
                    font.family: Theme.family
                    font.pixelSize: Theme.body
                }
                Item { width: 1; height: Theme.gap }
                Text {
                    objectName: "lobbyStatus"
                    text: root.screen ? root.screen.status : ""
                    color: Theme.rubyDeep
                    font.family: Theme.family
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                Text {
                    objectName: "lobbyResult"
                    width: parent.width
                    wrapMode: Text.Wrap
                    visible: text.length > 0
                    text: root.screen ? root.screen.resultText : ""
                    color: Theme.ink
                    font.family: Theme.family
                    font.pixelSize: Theme.body
                }
            }
            PrimaryButton {
                objectName: "quickPlayButton"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 300)
                enabled: root.screen ? root.screen.canPlay : false
                text: root.screen && root.screen.gamesFinished > 0 ? "Play again" : "Play now"
                onClicked: root.screen.playAgain()
            }
        }

        Column {
            width: Math.min(root.width * 0.3, 340)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: "This is the lobby's stand-in."
                color: Theme.gold
                font.family: Theme.family
                font.pixelSize: Theme.heading
                font.bold: true
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: "Pool, Deals, cash tables, private tables and tournaments open here with the full lobby. Quick practice play works now."
                color: Theme.textOnFeltSoft
                font.family: Theme.family
                font.pixelSize: Theme.body
            }
        }
    }
}
