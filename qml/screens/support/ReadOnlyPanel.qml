// An information page (terms, privacy, about us): its title and its text on a
// paper card that scrolls. Draws ReadOnlyPanel.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: root.screen ? root.screen.TitleText : ""
    onBackClicked: root.screen.backBtn()

    Panel {
        x: root.portrait ? 20 : 140; y: 30
        width: root.bodyWidth - 2 * x; height: Math.min(root.bodyHeight - 60, text.height + 2 * padding)
        Flickable {
            anchors.fill: parent
            contentHeight: text.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: text
                objectName: "DescriptionText"
                width: parent.width
                wrapMode: Text.Wrap
                text: root.screen ? root.screen.DescriptionText : ""
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.body + 2)
                lineHeight: 1.35
            }
        }
    }
}
