// The table menu: the sound, vibration and group hints switches, the problem
// report and the table theme. A tap
// outside it or Escape closes it.
import QtQuick
import Rummy.Common
import QtQuick.Controls

Rectangle {
    id: root
    property QtObject menu: null
    visible: menu ? menu.visible : false
    implicitWidth: 300
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Qt.rgba(0.07, 0.1, 0.12, 0.95)
    border.color: "#607d8b"

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        Row {
            spacing: 12
            Text { text: "Sound"; color: "white"; font.pixelSize: Stage.px(17); width: 120; anchors.verticalCenter: parent.verticalCenter }
            Switch {
                id: soundOnSwitch
                checked: root.menu ? root.menu.soundOn : true
                onToggled: if (root.menu) root.menu.setSound(checked)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: soundOnSwitch.checked ? "On" : "Off"
                color: soundOnSwitch.checked ? "#81c784" : "#ef9a9a"
                font.pixelSize: Stage.px(15)
                font.bold: true
            }
        }
        Row {
            spacing: 12
            Text { text: "Vibration"; color: "white"; font.pixelSize: Stage.px(17); width: 120; anchors.verticalCenter: parent.verticalCenter }
            Switch {
                id: vibrationOnSwitch
                checked: root.menu ? root.menu.vibrationOn : true
                onToggled: if (root.menu) root.menu.setVibration(checked)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: vibrationOnSwitch.checked ? "On" : "Off"
                color: vibrationOnSwitch.checked ? "#81c784" : "#ef9a9a"
                font.pixelSize: Stage.px(15)
                font.bold: true
            }
        }
        // Labels under the own groups and the count beside the hand.
        Row {
            visible: root.menu ? root.menu.groupHintsAvailable : false
            spacing: 12
            Text { text: "Group hints"; color: "white"; font.pixelSize: Stage.px(17); width: 120; anchors.verticalCenter: parent.verticalCenter }
            Switch {
                id: groupHintsSwitch
                objectName: "groupHintsSwitch"
                checked: root.menu ? root.menu.groupHintsOn : false
                onToggled: if (root.menu) root.menu.setGroupHintsOn(checked)
                Accessible.name: "Group hints"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: groupHintsSwitch.checked ? "On" : "Off"
                color: groupHintsSwitch.checked ? "#81c784" : "#ef9a9a"
                font.pixelSize: Stage.px(15)
                font.bold: true
            }
        }
        Rectangle {
            objectName: "reportProblemBtn"
            width: parent.width; height: 44; radius: 8
            color: reportArea.pressed ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(1, 1, 1, 0.05)
            border.color: "#607d8b"
            Text { anchors.centerIn: parent; text: "Report a problem"; color: "white"; font.pixelSize: Stage.px(16); font.bold: true }
            Accessible.role: Accessible.Button
            Accessible.name: "Report a problem"
            activeFocusOnTab: true
            Accessible.onPressAction: { if (root.menu) root.menu.ReportBtn() }
            Keys.onReturnPressed: { if (root.menu) root.menu.ReportBtn() }
            Keys.onSpacePressed: { if (root.menu) root.menu.ReportBtn() }
            FocusRing {}
            MouseArea { id: reportArea; anchors.fill: parent; onClicked: if (root.menu) root.menu.ReportBtn() }
        }
        Rectangle {
            objectName: "changeThemeBtn"
            width: parent.width; height: 44; radius: 8
            color: themeArea.pressed ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(1, 1, 1, 0.05)
            border.color: "#607d8b"
            Text { anchors.centerIn: parent; text: "Table theme"; color: "white"; font.pixelSize: Stage.px(16); font.bold: true }
            Accessible.role: Accessible.Button
            Accessible.name: "Table theme"
            activeFocusOnTab: true
            Accessible.onPressAction: { if (root.menu) root.menu.ChangeThemeBtn() }
            Keys.onReturnPressed: { if (root.menu) root.menu.ChangeThemeBtn() }
            Keys.onSpacePressed: { if (root.menu) root.menu.ChangeThemeBtn() }
            FocusRing {}
            MouseArea { id: themeArea; anchors.fill: parent; onClicked: if (root.menu) root.menu.ChangeThemeBtn() }
        }
    }
}
