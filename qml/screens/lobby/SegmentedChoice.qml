// Two or three choices side by side; the chosen one is green. `chosen(index)` forwards a tap.
import QtQuick
import Rummy.Common

Rectangle {
    id: choice
    property var labels: []
    property var names: []
    property int current: 0
    property int segmentWidth: 170
    signal chosen(int index)
    width: segmentWidth * labels.length + 8
    height: 54
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.45)
    border.color: Theme.goldDeep
    border.width: 2
    Row {
        anchors.centerIn: parent
        Repeater {
            model: choice.labels
            Rectangle {
                objectName: choice.names.length > index ? choice.names[index] : ""
                readonly property bool selected: index === choice.current
                width: choice.segmentWidth; height: choice.height - 8
                radius: height / 2
                color: selected ? "#2fbf48" : "transparent"
                border.color: selected ? "#8ff59a" : "transparent"
                border.width: 2
                Accessible.role: Accessible.Button
                Accessible.name: modelData
                Accessible.checked: selected
                activeFocusOnTab: true
                Accessible.onPressAction: choice.chosen(index)
                Keys.onReturnPressed: choice.chosen(index)
                Keys.onSpacePressed: choice.chosen(index)
                FocusRing {}
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    color: parent.selected ? "#0b2e12" : "#ffffff"
                    font.family: Theme.family
                    font.pixelSize: Theme.heading
                    font.bold: true
                    font.letterSpacing: 1
                }
                MouseArea { anchors.fill: parent; onClicked: choice.chosen(index) }
            }
        }
    }
}
