// The alert pop-up: a faded backdrop, the message on a paper panel scaled in
// from nothing, and one or two buttons. Draws AlerPopUp; taps go back to it.
import QtQuick
import Rummy.Common

Item {
    id: popUp
    property QtObject alert: null
    visible: alert ? alert.showing : false

    Rectangle {
        anchors.fill: parent
        color: popUp.alert ? popUp.alert.fadingColorEffect.color : "transparent"
    }
    MouseArea { anchors.fill: parent } // nothing below takes a tap meanwhile

    Panel {
        id: panel
        anchors.centerIn: parent
        // Drawn at the scale of the stage under it, as tall as its message and buttons.
        readonly property real stageScale: Theme.dialogScale(popUp.width, popUp.height)
        width: Math.min(popUp.width / stageScale - 2 * Theme.margin, 520)
        height: badge.height / 2 + Theme.gapLarge + message.implicitHeight + Theme.margin + buttons.height + padding
        scale: stageScale * (popUp.alert ? popUp.alert.scalingEffect.scale : 0)
        Accessible.role: Accessible.AlertMessage
        Accessible.name: message.text

        Rectangle {
            id: badge
            anchors.horizontalCenter: parent.horizontalCenter
            y: -panel.padding - height / 2
            width: 56; height: 56; radius: 28
            color: Theme.gold
            border.color: Theme.paper
            border.width: 4
            Text { anchors.centerIn: parent; text: "!"; color: Theme.ink; font.pixelSize: 30; font.bold: true }
        }
        Text {
            id: message
            objectName: "alertMessage"
            y: badge.height / 2 + Theme.gapLarge - panel.padding
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: popUp.alert ? popUp.alert.descriptionText : ""
            color: Theme.ink
            font.family: Theme.family
            font.pixelSize: Theme.heading
        }
        Row {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapLarge
            PrimaryButton {
                objectName: "alertReject"
                visible: popUp.alert ? popUp.alert.rejectVisible : false
                kind: "secondary"
                text: popUp.alert ? popUp.alert.rejectCaption : ""
                onClicked: popUp.alert.OnReject()
            }
            PrimaryButton {
                objectName: "alertAccept"
                text: popUp.alert ? popUp.alert.acceptCaption : qsTr("Ok")
                onClicked: popUp.alert.OnAccept()
            }
        }
    }
}
