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
    readonly property real innerWidth: panel.width - 2 * panel.padding
    // The gap between the panel's rows: tighter where the window is short.
    readonly property real gapY: sideBySide ? Theme.gap + 2 : Theme.gapLarge

    // A short, wide window (a phone held sideways) puts the mark and the title beside
    // the panel, so the panel's roads fit without scrolling.
    readonly property bool sideBySide: root.height < 560 && root.width >= 720
    // The mark's corner letters stay at 10 px or more.
    readonly property real markSize: sideBySide ? Math.min(intro.width * 0.5, root.height * 0.32)
                                                : Math.max(108, Math.min(column.width * 0.34, root.height * 0.16))
    readonly property real paneWidth: Theme.portraitWidth(root.width, root.height)

    Item {
        id: column
        width: root.sideBySide ? Math.min(root.width, 2 * root.paneWidth + Theme.margin) : root.paneWidth
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter

        Flickable {
            id: flick
            anchors.fill: parent
            contentWidth: width
            contentHeight: root.sideBySide ? Math.max(intro.implicitHeight, panel.height) + 2 * Theme.gapLarge
                                           : intro.implicitHeight + Theme.gapLarge + panel.height + 2 * Theme.margin
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Item {
                id: stack
                readonly property real slide: root.screen && root.screen.panelEffect ? root.screen.panelEffect.y : 0
                width: flick.width
                height: flick.contentHeight
                y: slide

                Column {
                    id: intro
                    x: root.sideBySide ? 0 : Theme.margin
                    width: root.sideBySide ? column.width - panel.width - Theme.margin : column.width - 2 * Theme.margin
                    y: root.sideBySide ? Math.max(Theme.gapLarge, (column.height - implicitHeight) / 2)
                                       : Math.max(Theme.margin, (column.height - implicitHeight - Theme.gapLarge - panel.height) / 2)
                    spacing: Theme.gapLarge

                    BrandMark {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: root.markSize
                    }
                    Column {
                        width: parent.width
                        spacing: 4
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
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
                }
                Panel {
                    id: panel
                    x: root.sideBySide ? column.width - width : Theme.margin
                    y: root.sideBySide ? Math.max(Theme.gapLarge, (column.height - height) / 2)
                                       : intro.y + intro.implicitHeight + Theme.gapLarge
                    width: root.sideBySide ? root.paneWidth : column.width - 2 * Theme.margin
                    padding: root.sideBySide ? Theme.gapLarge : Theme.margin
                    height: body.implicitHeight + 2 * padding
                    Column {
                        id: body
                        width: parent.width
                        spacing: root.gapY
                    }
                }
            }
        }
    }
}
