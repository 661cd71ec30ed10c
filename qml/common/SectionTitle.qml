// A small heading inside a wallet card.
import QtQuick


Text {
    color: Theme.inkSoft
    font.family: Theme.family
    font.pixelSize: Theme.caption
    font.bold: true
    font.letterSpacing: 1
    font.capitalization: Font.AllUppercase
}
