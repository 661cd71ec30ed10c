// The card-table felt behind every screen: a soft glow with faint suits.
import QtQuick

Rectangle {
    id: felt
    // A plain gradient: a big rounded glow would cost the software renderer a
    // picture the size of the window squared.
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.felt }
        GradientStop { position: 0.45; color: Theme.feltLight }
        GradientStop { position: 1.0; color: Theme.feltDeep }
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
