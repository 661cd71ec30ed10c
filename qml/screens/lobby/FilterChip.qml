// A toggle of the filter panel: a rounded chip, gold when on.
import QtQuick
import Rummy.Common

Rectangle {
    id: chip
    property string text: ""
    property string detail: ""
    property bool checked: false
    signal toggled(bool checked)
    width: 150; height: 64
    radius: Theme.radiusSmall
    color: checked ? Theme.gold : Theme.paperDeep
    border.color: checked ? Theme.goldDeep : Theme.paperEdge
    border.width: 2
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: chip.toggled(!chip.checked)
    activeFocusOnTab: true
    Keys.onReturnPressed: chip.toggled(!chip.checked)
    Keys.onSpacePressed: chip.toggled(!chip.checked)
    FocusRing {}

    Column {
        anchors.centerIn: parent
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: chip.text
            color: Theme.ink
            font.family: Theme.family
            font.pixelSize: Theme.body + 2
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: chip.detail !== ""
            text: chip.detail
            color: chip.checked ? Theme.rubyDeep : Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.caption
        }
    }
    MouseArea { anchors.fill: parent; onClicked: chip.toggled(!chip.checked) }
}
