// The table menu: the sound, vibration and group hints switches, the problem
// report and the table theme. A tap
// outside it or Escape closes it.
import QtQuick
import Rummy.Common

Rectangle {
    id: root
    property QtObject menu: null
    visible: menu ? menu.visible : false
    implicitWidth: 300
    implicitHeight: column.implicitHeight + 24
    radius: Theme.radius
    color: Theme.feltDeep
    border.color: Theme.gold
    border.width: 2

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        AppToggle {
            objectName: "soundSwitch"
            width: parent.width
            captionSize: Stage.px(17)
            text: qsTr("Sound")
            checked: root.menu ? root.menu.soundOn : true
            onToggled: (on) => { if (root.menu) root.menu.setSound(on) }
        }
        AppToggle {
            objectName: "vibrationSwitch"
            width: parent.width
            captionSize: Stage.px(17)
            text: qsTr("Vibration")
            checked: root.menu ? root.menu.vibrationOn : true
            onToggled: (on) => { if (root.menu) root.menu.setVibration(on) }
        }
        // Labels under the own groups and the count beside the hand.
        AppToggle {
            objectName: "groupHintsSwitch"
            visible: root.menu ? root.menu.groupHintsAvailable : false
            width: parent.width
            captionSize: Stage.px(17)
            text: qsTr("Group hints")
            checked: root.menu ? root.menu.groupHintsOn : false
            onToggled: (on) => { if (root.menu) root.menu.setGroupHintsOn(on) }
        }
        Rectangle {
            objectName: "reportProblemBtn"
            width: parent.width; height: 44; radius: Theme.radiusSmall
            color: reportArea.pressed ? Theme.felt : Theme.feltDeep
            border.color: Theme.goldDeep
            Text { anchors.centerIn: parent; text: qsTr("Report a problem"); color: Theme.textOnFelt; font.family: Theme.family; font.pixelSize: Stage.px(16); font.bold: true }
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
            width: parent.width; height: 44; radius: Theme.radiusSmall
            color: themeArea.pressed ? Theme.felt : Theme.feltDeep
            border.color: Theme.goldDeep
            Text { anchors.centerIn: parent; text: qsTr("Table theme"); color: Theme.textOnFelt; font.family: Theme.family; font.pixelSize: Stage.px(16); font.bold: true }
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
