// The busy overlay: a dimmed screen, a turning ring and the caption. Draws Loader.
import QtQuick
import Rummy.Common

Item {
    id: overlay
    property QtObject loader: null
    visible: loader ? loader.showing : false

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: Math.max(220, caption.implicitWidth + 64)
        height: 190
        radius: Theme.radius
        color: Qt.rgba(0.03, 0.2, 0.12, 0.92)
        border.color: Theme.goldDeep
        border.width: 2
        Accessible.role: Accessible.StatusBar
        Accessible.name: caption.text

        Canvas {
            id: ring
            objectName: "loaderSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 72; height: 72
            rotation: overlay.loader ? overlay.loader.rotation : 0
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = 7
                ctx.lineCap = "round"
                ctx.strokeStyle = "rgba(255,255,255,0.15)"
                ctx.beginPath(); ctx.arc(36, 36, 30, 0, 2 * Math.PI); ctx.stroke()
                ctx.strokeStyle = "#f6c343"
                ctx.beginPath(); ctx.arc(36, 36, 30, -Math.PI / 2, Math.PI * 0.65); ctx.stroke()
            }
        }
        Text {
            anchors.centerIn: ring
            text: "♠"
            color: Theme.gold
            font.pixelSize: 26
        }
        Text {
            id: caption
            objectName: "loaderCaption"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: ring.bottom
            anchors.topMargin: 22
            text: overlay.loader ? overlay.loader.infoText : ""
            color: Theme.textOnFelt
            font.family: Theme.family
            font.pixelSize: Theme.heading
            font.bold: true
        }
    }
}
