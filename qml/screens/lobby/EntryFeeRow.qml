// One entry-fee row: the amount and its kind, the open-table line, the prize, Play.
import QtQuick
import Rummy.Common

Item {
    id: row
    property QtObject fee: null
    property bool privateMode: false
    height: 96

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: Theme.radius
        color: Qt.rgba(0, 0, 0, 0.35)
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.paper
        border.color: Theme.paperEdge
        border.width: 2

        Rectangle {
            id: amountBox
            x: 10; y: 10
            width: 190; height: parent.height - 20
            radius: Theme.radiusSmall
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.feltLight }
                GradientStop { position: 1; color: Theme.feltDeep }
            }
            readonly property var lines: row.fee ? row.fee.EntryAmount.split("\n") : ["", ""]
            Column {
                anchors.centerIn: parent
                Text {
                    objectName: "EntryAmount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: amountBox.lines[0]
                    color: Theme.gold
                    font.family: Theme.family
                    font.pixelSize: Stage.px(30)
                    font.bold: true
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: amountBox.lines.length > 1 ? amountBox.lines[1] : ""
                    color: Theme.textOnFelt
                    font.family: Theme.family
                    font.pixelSize: Stage.px(Theme.caption)
                    font.letterSpacing: 2
                }
            }
        }
        Column {
            anchors.left: amountBox.right
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text {
                objectName: "Player"
                text: row.fee ? row.fee.Player : ""
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.heading)
                font.bold: true
            }
            Text {
                text: row.fee ? row.fee.prizeText : ""
                color: Theme.inkSoft
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.body)
            }
        }
        PrimaryButton {
            objectName: "PlayBtn"
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            width: 170
            text: row.privateMode ? qsTr("Create") : qsTr("Play Now")
            enabled: row.fee ? row.fee.playEnabled : false
            onClicked: row.fee.play()
        }
    }
}
