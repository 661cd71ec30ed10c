// A labelled text field with its error line underneath. `edited` forwards what the
// player typed (bind `text` to the screen's property and write it back on `edited`);
// a `revealable` field hides its text behind a Show/Hide switch.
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
    property alias validator: input.validator
    property alias inputObjectName: input.objectName
    readonly property alias inputFocus: input.activeFocus
    property string prefix: ""
    property bool revealable: false
    property bool revealed: false
    property string errorText: ""
    signal accepted()
    signal edited(string text)
    spacing: 4
    width: 300

    Text {
        visible: field.label.length > 0
        text: field.label
        color: Theme.inkSoft
        font.family: Theme.family
        font.pixelSize: Stage.px(Theme.caption)
        font.bold: true
    }
    Basic.TextField {
        id: input
        width: field.width
        height: Theme.controlHeight
        color: Theme.ink
        font.family: Theme.family
        font.pixelSize: Stage.px(Theme.body)
        placeholderTextColor: "#a89a86"
        leftPadding: field.prefix.length > 0 ? prefixText.implicitWidth + 24 : 16
        rightPadding: field.revealable ? reveal.implicitWidth + 24 : 16
        echoMode: field.revealable && !field.revealed ? TextInput.Password : TextInput.Normal
        Accessible.name: field.label.length > 0 ? field.label : placeholderText
        Accessible.role: Accessible.EditableText
        onAccepted: field.accepted()
        onTextEdited: field.edited(text)
        background: Rectangle {
            radius: Theme.radiusSmall
            color: "white"
            border.width: input.activeFocus ? 2 : 1
            border.color: field.errorText.length > 0 ? Theme.errorRed : input.activeFocus ? Theme.goldDeep : Theme.paperEdge
        }
        Text {
            id: prefixText
            visible: field.prefix.length > 0
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: field.prefix
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Stage.px(Theme.body)
            font.bold: true
        }
        Text {
            id: reveal
            objectName: input.objectName.length > 0 ? input.objectName + "Reveal" : ""
            visible: field.revealable
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: field.revealed ? qsTr("Hide") : qsTr("Show")
            color: Theme.goldDeep
            font.family: Theme.family
            font.pixelSize: Stage.px(Theme.caption)
            font.bold: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("%1 password").arg(text)
            activeFocusOnTab: true
            Accessible.onPressAction: field.revealed = !field.revealed
            Keys.onReturnPressed: field.revealed = !field.revealed
            Keys.onSpacePressed: field.revealed = !field.revealed
            FocusRing { radius: 6 }
            MouseArea {
                anchors.fill: parent
                anchors.margins: -10
                onClicked: field.revealed = !field.revealed
            }
        }
    }
    Text {
        objectName: input.objectName.length > 0 ? input.objectName + "Error" : ""
        visible: field.errorText.length > 0
        width: field.width
        wrapMode: Text.Wrap
        text: qsTranslate("Texts", field.errorText)
        color: Theme.errorRed
        font.family: Theme.family
        font.pixelSize: Stage.px(Theme.caption)
    }
}
