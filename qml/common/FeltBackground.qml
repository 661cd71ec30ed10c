// The card-table felt behind every screen: a radial glow with faint suits.
import QtQuick

Rectangle {
    id: felt
    color: Theme.feltDeep
    Rectangle {
        anchors.centerIn: parent
        width: Math.max(parent.width, parent.height) * 1.3
        height: width
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.feltLight }
            GradientStop { position: 0.55; color: Theme.felt }
            GradientStop { position: 1.0; color: Theme.feltDeep }
        }
        opacity: 0.9
    }
    // One text per row: a few items, however large the window.
    Column {
        anchors.centerIn: parent
        spacing: 56
        opacity: 0.06
        Repeater {
            model: Math.ceil(felt.height / 120) + 1
            Text {
                required property int index
                text: (index % 2 ? "♥   ♦   ♣   ♠   " : "♠   ♥   ♦   ♣   ").repeat(Math.ceil(felt.width / 300) + 1)
                color: "white"
                font.pixelSize: 48
            }
        }
    }
}
