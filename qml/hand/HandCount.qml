// Beside the hand: "Points now: N", what the hand would count if the deal ended
// now, and "Ready to declare" while the grouping is a valid show. Draws GroupHints.
import QtQuick
import Rummy.Common

Rectangle {
    id: box
    property QtObject hints: null   // GroupHints
    width: column.implicitWidth + 20
    height: column.implicitHeight + 12
    radius: Theme.radiusSmall
    color: Qt.rgba(0, 0, 0, 0.55)
    border.color: hints && hints.readyToDeclare ? Theme.success : Qt.rgba(1, 1, 1, 0.25)
    Column {
        id: column
        anchors.centerIn: parent
        spacing: 2
        Text {
            objectName: "pointsNow"
            text: box.hints ? box.hints.pointsText : ""
            color: Theme.textOnFelt
            font.family: Theme.family
            font.pixelSize: Stage.px(Theme.body)
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "readyToDeclare"
            visible: box.hints ? box.hints.readyToDeclare : false
            text: qsTranslate("Texts", box.hints ? box.hints.readyText : "")
            color: "#81c784"
            font.family: Theme.family
            font.pixelSize: Stage.px(Theme.caption)
            font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
