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
        width: Math.min(parent.width - 2 * Theme.margin, 520)
        height: message.implicitHeight + 190
        scale: popUp.alert ? popUp.alert.scalingEffect.scale : 0
        Accessible.role: Accessible.AlertMessage
        Accessible.name: message.text

        Rectangle {
            id: badge
            anchors.horizontalCenter: parent.horizontalCenter
            y: -Theme.margin - 30
            width: 60; height: 60; radius: 30
            color: Theme.gold
            border.color: Theme.paper
            border.width: 4
            Text { anchors.centerIn: parent; text: "!"; color: Theme.ink; font.pixelSize: 32; font.bold: true }
        }
        Text {
            id: message
            objectName: "alertMessage"
            anchors.top: badge.bottom
            anchors.topMargin: Theme.gapLarge
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: popUp.alert ? popUp.alert.descriptionText : ""
            color: Theme.ink
            font.family: Theme.family
            font.pixelSize: Theme.heading
        }
        Row {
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
                text: popUp.alert ? popUp.alert.acceptCaption : "Ok"
                onClicked: popUp.alert.OnAccept()
            }
        }
    }
}
