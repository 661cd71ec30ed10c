// A drop-down list of texts; `activated` gives the chosen index.
import QtQuick
import QtQuick.Controls.Basic as Basic

Basic.ComboBox {
    id: box
    property string label: ""
    implicitWidth: 240
    implicitHeight: Theme.controlHeight
    font.family: Theme.family
    font.pixelSize: Stage.px(Theme.body)
    Accessible.name: label.length > 0 ? label : displayText
    Accessible.role: Accessible.ComboBox
    // The choices are the texts the server is sent; each shows in the chosen language.
    displayText: qsTranslate("Texts", currentText)
    delegate: Basic.ItemDelegate {
        required property var modelData
        required property int index
        width: ListView.view ? ListView.view.width : box.width
        text: qsTranslate("Texts", String(modelData))
        font: box.font
        highlighted: box.highlightedIndex === index
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: "white"
        border.color: box.activeFocus ? Theme.goldDeep : Theme.paperEdge
        border.width: box.activeFocus ? 2 : 1
    }
}
