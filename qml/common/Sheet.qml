// The one side sheet: a paper card at the right of the scaled stage, as tall as
// its rows up to the stage's height, with its title and the close button.
// `slide` is the screen's sliding offset; a tap on the scrim closes it.
import QtQuick

Item {
    id: root
    property string title: ""
    property string closeObjectName: "closeBtn"
    property real slide: 0
    property real sheetWidth: 620
    readonly property real unit: Math.min(width / 1280, height / 720)
    readonly property real innerWidth: card.width - 2 * card.padding
    // The room the rows may take before they scroll.
    readonly property real bodyRoom: 720 - 60 - 2 * card.padding - header.height - Theme.gapLarge
    default property alias content: body.data
    signal closed()

    focus: visible
    Keys.onEscapePressed: root.closed()
    Keys.onBackPressed: root.closed()

    Rectangle { anchors.fill: parent; color: Theme.scrim; MouseArea { anchors.fill: parent; onClicked: root.closed() } }

    Item {
        width: 1280; height: 720
        scale: root.unit
        transformOrigin: Item.TopLeft
        x: (root.width - width * scale) / 2 + root.slide * root.unit
        y: (root.height - height * scale) / 2

        Panel {
            id: card
            anchors.right: parent.right
            anchors.rightMargin: 30
            y: 30
            width: root.sheetWidth
            height: header.height + Theme.gapLarge + Math.min(body.implicitHeight, root.bodyRoom) + 2 * padding
            Accessible.role: Accessible.Dialog
            Accessible.name: root.title
            MouseArea { anchors.fill: parent }
            Item {
                id: header
                width: parent.width
                height: Math.max(titleText.implicitHeight, closeButton.height)
                Text {
                    id: titleText
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - closeButton.width - Theme.gap
                    text: root.title
                    color: Theme.ink
                    font.family: Theme.family
                    font.pixelSize: Theme.title
                    font.bold: true
                    elide: Text.ElideRight
                }
                CloseButton {
                    id: closeButton
                    objectName: root.closeObjectName
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: root.closed()
                }
            }
            Column {
                id: body
                anchors.top: header.bottom
                anchors.topMargin: Theme.gapLarge
                width: parent.width
            }
        }
    }
}
