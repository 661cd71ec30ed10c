// The table menu: sound and vibration, theme and problem report entries.
import QtQuick
import QtQuick.Controls

Rectangle {
    id: root
    property QtObject menu: null
    visible: menu ? menu.visible : false
    implicitWidth: 260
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
            Text { text: "Sound"; color: "white"; font.pixelSize: 17; width: 120; anchors.verticalCenter: parent.verticalCenter }
            Switch {
                checked: root.menu ? root.menu.soundOn : true
                onToggled: if (root.menu) root.menu.setSound(checked)
            }
        }
        Row {
            spacing: 12
            Text { text: "Vibration"; color: "white"; font.pixelSize: 17; width: 120; anchors.verticalCenter: parent.verticalCenter }
            Switch {
                checked: root.menu ? root.menu.vibrationOn : true
                onToggled: if (root.menu) root.menu.setVibration(checked)
            }
        }
        TableButton { text: "Change Theme"; tint: "#37474f"; width: 236; onPressed: if (root.menu) root.menu.ChangeThemeBtn() }
        TableButton { text: "Report a Problem"; tint: "#37474f"; width: 236; onPressed: if (root.menu) root.menu.ReportBtn() }
    }
}
