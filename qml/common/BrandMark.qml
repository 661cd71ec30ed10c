// The app's mark: a fan of three cards over the word "RUMMY".
import QtQuick

Item {
    id: mark
    property real size: 160
    implicitWidth: size * 1.4
    implicitHeight: size * 1.15

    Repeater {
        model: [{ r: -18, k: "A", s: "♠", c: "#1d1d1d" }, { r: 0, k: "K", s: "♥", c: "#c7363f" },
                { r: 18, k: "Q", s: "♦", c: "#c7363f" }]
        Rectangle {
            required property var modelData
            width: mark.size * 0.46
            height: mark.size * 0.66
            x: (mark.width - width) / 2
            y: mark.size * 0.06
            radius: 8
            color: "white"
            border.color: "#d8c7a0"
            border.width: 2
            rotation: modelData.r
            transformOrigin: Item.Bottom
            // The corner index stays readable where the fan overlaps the card.
            Column {
                x: mark.size * 0.035
                y: mark.size * 0.02
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: parent.parent.modelData.k
                    color: parent.parent.modelData.c
                    font.family: Theme.family
                    font.pixelSize: mark.size * 0.12
                    font.bold: true
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: parent.parent.modelData.s
                    color: parent.parent.modelData.c
                    font.pixelSize: mark.size * 0.1
                }
            }
            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: mark.size * 0.04
                text: parent.modelData.s
                color: parent.modelData.c
                font.pixelSize: mark.size * 0.28
            }
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: "RUMMY"
        color: Theme.gold
        font.family: Theme.family
        font.pixelSize: mark.size * 0.3
        font.bold: true
        font.letterSpacing: 4
        style: Text.Outline
        styleColor: "#5b3416"
    }
}
