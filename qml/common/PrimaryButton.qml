// The app's button: gold for the main action, green for a second one, red for
// a warning. `clicked` forwards the tap; Enter and Space press it when focused.
import QtQuick

Item {
    id: button
    property string text: ""
    property string kind: "primary" // primary | secondary | danger
    signal clicked()

    implicitWidth: Math.max(150, label.implicitWidth + 48)
    implicitHeight: Theme.controlHeight
    opacity: enabled ? 1.0 : 0.45
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onSpacePressed: if (enabled) clicked()

    readonly property color faceTop: kind === "danger" ? Theme.ruby : kind === "secondary" ? Theme.feltLight : Theme.gold
    readonly property color faceBottom: kind === "danger" ? Theme.rubyDeep : kind === "secondary" ? Theme.felt : Theme.goldDeep

    Rectangle {
        // The raised edge under the face.
        anchors.fill: face
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: face.radius
        color: Qt.darker(button.faceBottom, 1.5)
    }
    Rectangle {
        id: face
        width: parent.width
        height: parent.height
        y: area.pressed ? 3 : 0
        radius: height / 2
        border.color: Qt.lighter(button.faceTop, 1.25)
        border.width: button.activeFocus ? 3 : 1
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.lighter(button.faceTop, 1.08) }
            GradientStop { position: 1.0; color: button.faceBottom }
        }
        Text {
            id: label
            anchors.centerIn: parent
            // A label longer than the face (a longer language, a narrow window) shrinks to fit.
            width: Math.min(implicitWidth, parent.width - 20)
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            text: button.text
            color: button.kind === "primary" ? Theme.ink : Theme.textOnFelt
            font.family: Theme.family
            font.pixelSize: Stage.px(Theme.heading - 2)
            font.bold: true
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
