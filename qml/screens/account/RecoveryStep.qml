// One step of the password recovery guide: the step count, what to do, a tinted hint
// and the button to go on. Used by ForgetPasswordOTPView and ResetPasswordPanelView.
import QtQuick
import Rummy.Common

PopUpFrame {
    id: root
    property int step: 1
    property int steps: 2
    property string body: ""
    property string hint: ""
    property string buttonText: ""
    property string buttonObjectName: ""
    signal proceed()

    Row {
        spacing: 6
        Repeater {
            model: root.steps
            Rectangle {
                required property int index
                width: index + 1 === root.step ? 28 : 10
                height: 10
                radius: 5
                color: index + 1 <= root.step ? Theme.gold : Theme.paperEdge
            }
        }
        Text {
            text: qsTr("  Step %1 of %2").arg(root.step).arg(root.steps)
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.caption
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Text {
        width: root.innerWidth
        wrapMode: Text.Wrap
        text: root.body
        color: Theme.ink
        font.family: Theme.family
        font.pixelSize: Theme.body
        lineHeight: 1.15
    }
    Rectangle {
        width: root.innerWidth
        height: hintText.implicitHeight + 2 * Theme.gapLarge
        radius: Theme.radiusSmall
        color: Qt.rgba(0.96, 0.76, 0.26, 0.16)
        border.color: Theme.paperEdge
        Text {
            id: hintText
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            wrapMode: Text.Wrap
            text: root.hint
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.caption + 1
        }
    }
    PrimaryButton {
        objectName: root.buttonObjectName
        width: root.innerWidth
        text: root.buttonText
        onClicked: root.proceed()
    }
}
