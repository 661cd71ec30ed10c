// A pop-up of the sign-in screens: a scrim over the window and a paper card that
// scales in with the screen's entry effect; `closed` is the close button's tap.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    property string title: ""
    property string closeObjectName: ""
    property bool closable: true
    default property alias content: body.data
    readonly property real innerWidth: card.width - 2 * Theme.margin
    signal closed()
    focus: true
    Keys.onEscapePressed: if (root.closable) root.closed()
    Keys.onBackPressed: if (root.closable) root.closed()

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent } // taps stop here
    }
    Panel {
        id: card
        width: Math.min(Theme.portraitWidth(root.width, root.height) - 2 * Theme.margin, 420)
        height: header.height + body.implicitHeight + 3 * padding
        anchors.centerIn: parent
        scale: root.screen && root.screen.panelEffect ? root.screen.panelEffect.scale : 1

        Item {
            id: header
            width: parent.width
            height: titleText.implicitHeight
            Text {
                id: titleText
                width: parent.width - (root.closable ? 40 : 0)
                text: root.title
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Theme.heading
                font.bold: true
                wrapMode: Text.Wrap
            }
            Rectangle {
                objectName: root.closeObjectName
                visible: root.closable
                width: 34; height: 34; radius: 17
                anchors.right: parent.right
                anchors.verticalCenter: titleText.verticalCenter
                color: Theme.ruby
                border.color: Theme.paperEdge
                Text { anchors.centerIn: parent; text: "✕"; color: "white"; font.pixelSize: 16; font.bold: true }
                Accessible.role: Accessible.Button
                Accessible.name: "Close"
                activeFocusOnTab: true
                Accessible.onPressAction: root.closed()
                Keys.onReturnPressed: root.closed()
                Keys.onSpacePressed: root.closed()
                FocusRing {}
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.closed() }
            }
        }
        Column {
            id: body
            y: header.height + Theme.gapLarge
            width: parent.width
            spacing: Theme.gapLarge
        }
    }
}
