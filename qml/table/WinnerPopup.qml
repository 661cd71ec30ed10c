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

    // The app's paper card, as tall as its lines, with the stars of a win.
    Panel {
        id: card
        anchors.centerIn: parent
        width: 560; height: column.implicitHeight + 2 * padding
        scale: root.winner && root.winner.scalingEffect ? root.winner.scalingEffect.scale : 1
        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "★ ★ ★"
                color: Theme.goldDeep
                font.pixelSize: Stage.px(44)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("You won the game!")
                color: Theme.ink
                font.family: Theme.family; font.pixelSize: Stage.px(Theme.title); font.bold: true
            }
            Text {
                objectName: "winnerMessageText"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 480
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.winner ? root.winner.winnerMessageText : ""
                color: Theme.credited
                font.family: Theme.family; font.pixelSize: Stage.px(Theme.display); font.bold: true
            }
            Text {
                objectName: "gameDetailsText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.winner ? root.winner.gameDetailsText : ""
                color: Theme.inkSoft
                font.family: Theme.family; font.pixelSize: Stage.px(Theme.body)
            }
            Text {
                objectName: "gameEntryFeeText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.winner ? qsTr("Entry fee %1").arg(root.winner.gameEntryFeeText) : ""
                color: Theme.inkSoft
                font.family: Theme.family; font.pixelSize: Stage.px(Theme.body)
            }
            Item { width: 1; height: 8 }
            PrimaryButton {
                objectName: "winnerCloseBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                text: qsTr("Collect")
                onClicked: root.winner.closeBtn()
            }
        }
    }
}
