// A labelled text field with its error line underneath.
import QtQuick
import QtQuick.Controls.Basic as Basic

Column {
    id: field
    property string label: ""
    property alias text: input.text
    property alias placeholderText: input.placeholderText
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias maximumLength: input.maximumLength
    property string errorText: ""
    signal accepted()
    spacing: 4
    width: 300

    Text {
        visible: field.label.length > 0
        text: field.label
        color: Theme.inkSoft
        font.family: Theme.family
        font.pixelSize: Theme.caption
        font.bold: true
    }
    Basic.TextField {
        id: input
        width: field.width
        height: Theme.controlHeight
        color: Theme.ink
        font.family: Theme.family
        font.pixelSize: Theme.body
        placeholderTextColor: "#a89a86"
        leftPadding: 16
        Accessible.name: field.label.length > 0 ? field.label : placeholderText
        Accessible.role: Accessible.EditableText
        onAccepted: field.accepted()
        background: Rectangle {
            radius: Theme.radiusSmall
            color: "white"
            border.width: input.activeFocus ? 2 : 1
            border.color: field.errorText.length > 0 ? Theme.errorRed : input.activeFocus ? Theme.goldDeep : Theme.paperEdge
        }
    }
    Text {
        visible: field.errorText.length > 0
        width: field.width
        wrapMode: Text.Wrap
        text: field.errorText
        color: Theme.errorRed
        font.family: Theme.family
        font.pixelSize: Theme.caption
    }
}
