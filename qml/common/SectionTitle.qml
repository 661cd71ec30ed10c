// A small heading inside a wallet card.
import QtQuick


Text {
    color: Theme.inkSoft
    font.family: Theme.family
    // On a scaled stage: the least size that still paints at 10 px.
    property int floor: 0
    font.pixelSize: Stage.px(Math.max(Theme.caption, floor))
    font.bold: true
    font.letterSpacing: 1
    font.capitalization: Font.AllUppercase
}
