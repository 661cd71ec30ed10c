// The rejoin offer to an eliminated player: the text, the countdown ring, and
// Rejoin / No thanks. Draws RejoinGame.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject rejoin: null
    visible: rejoin ? rejoin.showing : false

    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.45) }
    MouseArea { anchors.fill: parent }

    Panel {
        anchors.centerIn: parent
        id: card
        width: 600; height: body.implicitHeight + 2 * card.padding
        Column {
            id: body
            width: parent.width
            spacing: Theme.gapLarge
            Row {
                width: parent.width
                spacing: Theme.gapLarge
                Item {
                    width: 76; height: 76
                    TurnRing {
                        anchors.fill: parent
                        fill: root.rejoin ? root.rejoin.fillAmount : 0
                        target: 1
                        cached: false // nothing flies over an offer
                        secondsLeft: root.rejoin ? root.rejoin.ringSeconds : 0
                        startedAtMs: root.rejoin ? root.rejoin.ringStartedAtMs : 0
                        color: Theme.gold
                    }
                    Text {
                        objectName: "rejoinTimeText"
                        anchors.centerIn: parent
                        text: root.rejoin ? root.rejoin.timeCountext : ""
                        color: Theme.ink
                        font.family: Theme.family; font.pixelSize: Stage.px(Theme.title); font.bold: true
                    }
                }
                Column {
                    width: parent.width - 76 - Theme.gapLarge
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: qsTr("Rejoin the game?")
                        color: Theme.ink
                        font.family: Theme.family; font.pixelSize: Stage.px(Theme.title); font.bold: true
                    }
                    Text {
                        objectName: "rejoinTableText"
                        visible: text.length > 0
                        text: root.rejoin ? root.rejoin.tableText : ""
                        color: Theme.inkSoft
                        font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption); font.bold: true
                    }
                    Text {
                        objectName: "rejoinMessage"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Texts", root.rejoin ? root.rejoin.messageText : "")
                        color: Theme.inkSoft
                        font.family: Theme.family; font.pixelSize: Stage.px(Theme.body)
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapLarge
                PrimaryButton {
                    objectName: "rejoinRejectBtn"
                    width: 200
                    kind: "secondary"
                    text: qsTr("No thanks")
                    onClicked: root.rejoin.rejectBtn()
                }
                PrimaryButton {
                    objectName: "rejoinAcceptBtn"
                    width: 200
                    text: qsTr("Rejoin")
                    onClicked: root.rejoin.acceptBtn()
                }
            }
        }
    }
}
