import QtQuick

// Landscape start scene until the screens arrive. `scene` is the C++
// PlaceholderScene (absent when this file is loaded on its own).
Rectangle {
    id: root
    property QtObject scene: typeof placeholderScene !== "undefined" ? placeholderScene : null

    width: 1280
    height: 720
    color: "#0d5e3a"

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: parent.height * 0.7
        radius: height / 2
        color: "#127a4b"
        border.color: "#5a3a1a"
        border.width: 18
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        text: "Rummy"
        color: "#f7f3e8"
        font.pixelSize: 64
        font.bold: true
    }

    Repeater {
        model: 3
        FrameCard {
            required property int index
            label: ["A", "K", "Q"][index]
            x: root.width / 2 - width / 2 + (index - 1) * 120
            y: root.height / 2 - height / 2 + (root.scene ? root.scene.cardOffsets[index] : 0)
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        text: root.scene ? root.scene.status : ""
        color: "#d8e8dc"
        font.pixelSize: 22
    }
}
