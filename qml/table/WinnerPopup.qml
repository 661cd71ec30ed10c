// The winner of a Pool or Deals game: the prize, the game and its entry fee;
// grows in with its scaling effect. Draws WinnerPopup.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject winner: null
    visible: winner ? winner.showing : false

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: 560; height: 400
        scale: root.winner && root.winner.scalingEffect ? root.winner.scalingEffect.scale : 1
        radius: 24
        gradient: Gradient {
            GradientStop { position: 0; color: "#3d220d" }
            GradientStop { position: 1; color: "#1e1005" }
        }
        border.color: Theme.gold
        border.width: 4
        Column {
            anchors.centerIn: parent
            spacing: 10
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "★ ★ ★"
                color: Theme.gold
                font.pixelSize: Stage.px(44)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "You won the game!"
                color: Theme.textOnFelt
                font.family: Theme.family; font.pixelSize: Stage.px(Theme.title); font.bold: true
            }
            Text {
                objectName: "winnerMessageText"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 480
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.winner ? root.winner.winnerMessageText : ""
                color: Theme.gold
                font.family: Theme.family; font.pixelSize: Stage.px(Theme.display); font.bold: true
            }
            Text {
                objectName: "gameDetailsText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.winner ? root.winner.gameDetailsText : ""
                color: Theme.textOnFeltSoft
                font.family: Theme.family; font.pixelSize: Stage.px(Theme.body)
            }
            Text {
                objectName: "gameEntryFeeText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.winner ? "Entry fee " + root.winner.gameEntryFeeText : ""
                color: Theme.textOnFeltSoft
                font.family: Theme.family; font.pixelSize: Stage.px(Theme.body)
            }
            Item { width: 1; height: 8 }
            PrimaryButton {
                objectName: "winnerCloseBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                text: "Collect"
                onClicked: root.winner.closeBtn()
            }
        }
    }
}
