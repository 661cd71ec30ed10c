// The one on/off switch: on is a green track with the knob at the right and "On"
// beside it, off a grey track, knob left, "Off". The caption (optional) sits left;
// `onPaper` picks ink for paper surfaces, light text for the felt and the table.
import QtQuick

Item {
    id: toggle
    property string text: ""
    property bool checked: false
    property bool captionShown: text.length > 0
    property bool onPaper: false
    property int captionSize: Theme.body
    signal toggled(bool checked)
    implicitWidth: (captionShown ? caption.implicitWidth + 16 : 0) + track.width + 10 + stateWidth.width
    implicitHeight: 36
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: toggled(!checked)
    Accessible.onPressAction: toggled(!checked)
    Keys.onSpacePressed: toggled(!checked)
    Keys.onReturnPressed: toggled(!checked)
    FocusRing {}

    Text {
        id: caption
        visible: toggle.captionShown
        anchors.verticalCenter: parent.verticalCenter
        text: toggle.text
        color: toggle.onPaper ? Theme.ink : Theme.textOnFelt
        font.family: Theme.family
        font.pixelSize: Stage.px(toggle.captionSize)
    }
    // The widest state word, so the track does not move when the word changes.
    Text { id: stateWidth; visible: false; text: qsTr("Off"); font: stateText.font }
    Rectangle {
        id: track
        anchors.right: stateText.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 56; height: 30; radius: 15
        color: toggle.checked ? Theme.success : Theme.toggleOff
        border.color: Qt.darker(color, 1.2)
        Rectangle {
            width: 24; height: 24; radius: 12
            y: 3
            x: toggle.checked ? parent.width - width - 3 : 3
            color: "white"
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    Text {
        id: stateText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(implicitWidth, stateWidth.implicitWidth)
        text: toggle.checked ? qsTr("On") : qsTr("Off")
        color: toggle.checked ? (toggle.onPaper ? Theme.credited : Theme.successLight)
                              : (toggle.onPaper ? Theme.inkSoft : Theme.textOnFeltSoft)
        font.family: Theme.family
        font.pixelSize: Stage.px(toggle.captionSize)
        font.bold: true
    }
    MouseArea { anchors.fill: parent; onClicked: toggle.toggled(!toggle.checked) }
}
