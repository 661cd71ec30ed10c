// The frame of the sign-in screens: a portrait column over the felt with the brand
// mark, a title and a paper panel that slides in with the screen's entry effect.
// Tall content scrolls inside the window.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    property string title: ""
    property string subtitle: ""
    default property alias content: body.data
    readonly property real innerWidth: column.width - 2 * Theme.margin - 2 * Theme.margin

    Item {
        id: column
        width: Theme.portraitWidth(root.width, root.height)
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter

        Flickable {
            anchors.fill: parent
            contentWidth: width
            contentHeight: stack.implicitHeight + 2 * Theme.margin
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: stack
                y: Math.max(Theme.margin, (column.height - implicitHeight) / 2)
                   + (root.screen && root.screen.panelEffect ? root.screen.panelEffect.y : 0)
                x: Theme.margin
                width: column.width - 2 * Theme.margin
                spacing: Theme.gapLarge

                BrandMark {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: Math.min(stack.width * 0.34, root.height * 0.16)
                }
                Column {
                    width: parent.width
                    spacing: 4
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.title
                        color: Theme.textOnFelt
                        font.family: Theme.family
                        font.pixelSize: Theme.title
                        font.bold: true
                    }
                    Text {
                        width: parent.width
                        visible: root.subtitle.length > 0
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: root.subtitle
                        color: Theme.textOnFeltSoft
                        font.family: Theme.family
                        font.pixelSize: Theme.body
                    }
                }
                Panel {
                    width: parent.width
                    height: body.implicitHeight + 2 * padding
                    Column {
                        id: body
                        width: parent.width
                        spacing: Theme.gapLarge
                    }
                }
            }
        }
    }
}
