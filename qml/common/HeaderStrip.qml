// The strip across the top of a landscape screen: a title between a left and a right slot.
import QtQuick

Rectangle {
    id: strip
    property string title: ""
    default property alias rightItems: rightSlot.data
    property alias leftItems: leftSlot.data
    height: 64
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#3d220d" }
        GradientStop { position: 1.0; color: "#241306" }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.goldDeep }
    Row {
        id: leftSlot
        anchors.left: parent.left
        anchors.leftMargin: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
    }
    Text {
        anchors.centerIn: parent
        text: qsTranslate("Texts", strip.title)
        color: Theme.gold
        font.family: Theme.family
        font.pixelSize: Theme.title
        font.bold: true
        style: Text.Raised
        styleColor: "#000000"
    }
    Row {
        id: rightSlot
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
    }
}
