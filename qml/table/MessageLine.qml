// The message line under the table, with the declare button that lives on it.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject info: null
    implicitWidth: 520
    implicitHeight: 44
    visible: info ? info.visible : false
    Accessible.role: Accessible.StaticText
    Accessible.name: text.text

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(root.width, text.implicitWidth + 40)
        height: root.height
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.6)
        border.color: Qt.rgba(1, 0.85, 0.4, 0.6)
        Text {
            id: text
            anchors.centerIn: parent
            text: root.info ? root.info.messageText : ""
            color: "#fff8e1"
            font.pixelSize: Stage.px(20)
            font.bold: true
        }
    }
    TableButton {
        anchors.left: parent.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        objectName: "declareBtn"
        text: qsTr("Declare")
        tint: "#c62828"
        visible: root.info ? root.info.declareButtonVisible : false
        onPressed: if (root.info) root.info.pressDeclare()
    }
}
