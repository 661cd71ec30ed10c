import QtQuick

// A face-down card drawn with plain shapes.
Rectangle {
    id: card
    property string label: ""

    width: 96
    height: 134
    radius: 8
    color: "#f7f3e8"
    border.color: "#2b2b2b"
    border.width: 2

    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        radius: 5
        color: "#9b1c1c"
        border.color: "#e8c46a"
        border.width: 2
    }

    Text {
        anchors.centerIn: parent
        text: card.label
        color: "#f7f3e8"
        font.pixelSize: 28
        font.bold: true
    }
}
