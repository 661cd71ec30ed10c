// The one dialog frame: a scrim over what lies under it, and a paper card sized to
// its content (title with the close button, the body column, the buttons row).
// `stageScale` is the scale of the screen underneath, so a dialog over a scaled
// stage is drawn at that stage's size; `effectScale` is the entry effect's.
import QtQuick

Item {
    id: root
    property string title: ""
    property string closeObjectName: ""
    property bool closable: true
    property real preferredWidth: 480
    property real stageScale: 1
    property real effectScale: 1
    property bool scrimShown: true
    // A tap beside the card closes it (menus and pickers); confirmations wait for a button.
    property bool closeOnScrim: false
    // A modal dialog keeps every tap from what lies under it; a panel over a waiting table does not.
    property bool modal: true
    // Stage pixels the card sits above the centre (keeps a table's message line clear).
    property real raise: 0
    readonly property real innerWidth: card.width - 2 * card.padding
    readonly property alias card: card
    default property alias content: body.data
    property alias buttons: buttonRow.data
    signal closed()

    focus: visible && modal
    Keys.onEscapePressed: if (root.closable) root.closed()
    Keys.onBackPressed: if (root.closable) root.closed()

    Rectangle {
        anchors.fill: parent
        visible: root.scrimShown
        color: Theme.scrim
    }
    // Nothing under the dialog takes a tap meanwhile.
    MouseArea { anchors.fill: parent; enabled: root.modal; onClicked: if (root.closeOnScrim && root.closable) root.closed() }
    Panel {
        id: card
        // Never wider than the window allows at the stage's scale.
        width: Math.min(root.preferredWidth, root.width / Math.max(0.01, root.stageScale) - 2 * Theme.margin)
        height: column.implicitHeight + 2 * padding
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.raise * root.stageScale
        scale: root.stageScale * root.effectScale
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        MouseArea { anchors.fill: parent; anchors.margins: -card.padding } // a tap on the card is the card's
        Column {
            id: column
            width: parent.width
            spacing: Theme.gapLarge
            Item {
                id: header
                visible: root.title.length > 0 || root.closable
                width: parent.width
                height: Math.max(titleText.implicitHeight, root.closable ? closeButton.height : 0)
                Text {
                    id: titleText
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (root.closable ? closeButton.width + Theme.gap : 0)
                    text: root.title
                    color: Theme.ink
                    font.family: Theme.family
                    font.pixelSize: Theme.heading
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                CloseButton {
                    id: closeButton
                    objectName: root.closeObjectName
                    visible: root.closable
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: root.closed()
                }
            }
            Column {
                id: body
                width: parent.width
                spacing: Theme.gapLarge
            }
            Row {
                id: buttonRow
                visible: children.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapLarge
            }
        }
    }
}
