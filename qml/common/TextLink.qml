// A tappable line of text: the quiet roads of a form ("Forgot password?").
import QtQuick

Text {
    id: link
    property bool onFelt: false
    signal clicked()
    color: onFelt ? Theme.gold : Theme.goldDeep
    font.family: Theme.family
    font.pixelSize: Stage.px(Theme.body)
    font.bold: true
    font.underline: area.containsMouse
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -8
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.clicked()
    }
}
