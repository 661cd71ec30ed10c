// The split offer over the result: the offer, each player's score, share and
// answer, the countdown ring, and Accept. Draws SplitGame.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject split: null
    visible: split ? split.showing : false

    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.45) }
    MouseArea { anchors.fill: parent }

    Panel {
        anchors.centerIn: parent
        id: card
        width: 720; height: body.implicitHeight + 2 * card.padding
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
                        fill: root.split ? root.split.fillAmount : 0
                        target: 1
                        cached: false // nothing flies over an offer
                        secondsLeft: root.split ? root.split.ringSeconds : 0
                        startedAtMs: root.split ? root.split.ringStartedAtMs : 0
                        color: Theme.gold
                    }
                    Text {
                        objectName: "splitTimeText"
                        anchors.centerIn: parent
                        text: root.split ? root.split.timeCountext : ""
                        color: Theme.ink
                        font.family: Theme.family; font.pixelSize: Stage.px(Theme.title); font.bold: true
                    }
                }
                Column {
                    width: parent.width - 76 - Theme.gapLarge
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: qsTr("Split the prize?")
                        color: Theme.ink
                        font.family: Theme.family; font.pixelSize: Stage.px(Theme.title); font.bold: true
                    }
                    Text {
                        objectName: "splitMessage"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: qsTranslate("Texts", root.split ? root.split.messageText : "")
                        color: Theme.inkSoft
                        font.family: Theme.family; font.pixelSize: Stage.px(Theme.body)
                    }
                }
            }
            Column {
                id: rows
                width: parent.width
                spacing: 4
                Repeater {
                    model: root.split ? root.split.rows : []
                    Rectangle {
                        objectName: "splitRow" + index
                        width: rows.width; height: 44
                        radius: Theme.radiusSmall
                        color: index % 2 === 0 ? "#f7eedb" : "#fbf5e8"
                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: 12; anchors.rightMargin: 12
                            Repeater {
                                model: [modelData.playerName, qsTr("Score %1").arg(modelData.playerTotalScore),
                                        modelData.winningAmountValueAfterSplit, modelData.splitChoice]
                                Text {
                                    width: (rows.width - 24) / 4; height: 44
                                    verticalAlignment: Text.AlignVCenter
                                    horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                                    text: modelData
                                    elide: Text.ElideRight
                                    color: index === 3 && modelData === "Accepted" ? Theme.success : Theme.ink
                                    font.family: Theme.family; font.pixelSize: Stage.px(Theme.body); font.bold: index !== 1
                                }
                            }
                        }
                    }
                }
            }
            PrimaryButton {
                objectName: "splitConfirmBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.split ? root.split.confirmVisible : false
                width: 240
                text: qsTr("Accept Split")
                onClicked: root.split.confirmButton()
            }
        }
    }
}
