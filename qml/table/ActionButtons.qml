// The hand's action buttons, the auto-drop switch and the share button; each
// shows exactly when its C++ rule says so. Presses go to the hand. The buttons
// run along the top, clear of the hand row below; the switch sits under them
// at the right, beyond the hand's last card.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject buttons: null
    signal dropPressed()
    signal sortPressed()
    signal groupPressed()
    signal discardPressed()
    signal finishPressed()
    // One above the other (beside the rail, right of the hand) or side by side.
    property bool stacked: false
    implicitWidth: 520
    implicitHeight: 100

    Grid {
        id: buttonColumn
        anchors.right: parent.right
        anchors.top: parent.top
        columns: root.stacked ? 1 : 5
        horizontalItemAlignment: Grid.AlignRight
        spacing: root.stacked ? 8 : 10
        TableButton {
            objectName: "dropBtn"
            text: qsTr("Drop")
            detail: root.buttons ? root.buttons.dropCost : ""
            tint: "#b71c1c"
            visible: root.buttons ? root.buttons.dropVisible : false
            onPressed: root.dropPressed()
        }
        TableButton { objectName: "sortBtn"; text: qsTr("Sort"); tint: "#1565c0"; visible: root.buttons ? root.buttons.sortVisible : false; onPressed: root.sortPressed() }
        TableButton { objectName: "groupBtn"; text: qsTr("Group"); tint: "#6a1b9a"; visible: root.buttons ? root.buttons.groupVisible : false; onPressed: root.groupPressed() }
        TableButton { text: qsTr("Discard"); tint: "#ef6c00"; visible: root.buttons ? root.buttons.discardVisible : false; onPressed: root.discardPressed() }
        TableButton { text: qsTr("Finish"); tint: "#2e7d32"; visible: root.buttons ? root.buttons.finishVisible : false; onPressed: root.finishPressed() }
    }
    AppToggle {
        objectName: "autoDropSwitch"
        anchors.right: parent.right
        // Stacked, it goes under the buttons of the column (it shows only off the own turn).
        y: root.stacked ? buttonColumn.height + (buttonColumn.height > 0 ? 8 : 0) : root.height - height
        visible: root.buttons ? root.buttons.autoDropVisible : false
        text: qsTr("Auto Drop")
        captionSize: Stage.px(16)
        checked: root.buttons ? root.buttons.autoDropOn : false
        onToggled: (on) => { if (root.buttons) root.buttons.setAutoDropSwitch(on) }
    }
    // Only while the table waits, when no hand is dealt: low, clear of the message line.
    TableButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: qsTr("Share Code")
        tint: "#00838f"
        visible: root.buttons ? root.buttons.shareVisible : false
        onPressed: if (root.buttons) root.buttons.pressShare()
    }
}
