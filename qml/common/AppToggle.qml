// An on/off switch with its caption.
import QtQuick

Item {
    id: toggle
    property string text: ""
    property bool checked: false
    signal toggled(bool checked)
    implicitWidth: caption.implicitWidth + track.width + 12
    implicitHeight: 36

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: toggled(!checked)
    activeFocusOnTab: true
    Keys.onReturnPressed: toggle.toggled(!toggle.checked)
    Keys.onSpacePressed: toggle.toggled(!toggle.checked)
    FocusRing {}

    Text {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        text: toggle.text
        color: Theme.textOnFelt
        font.family: Theme.family
        font.pixelSize: Theme.body
    }
    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 56; height: 30; radius: 15
        color: toggle.checked ? Theme.goldDeep : "#4a5f55"
        Rectangle {
            width: 24; height: 24; radius: 12
            y: 3
            x: toggle.checked ? parent.width - width - 3 : 3
            color: toggle.checked ? Theme.gold : "#d9e3dd"
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: toggle.toggled(!toggle.checked) }
}
