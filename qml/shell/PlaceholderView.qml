// A screen whose own work comes later: it says what it is and offers the road
// that works now. Portrait screens draw as a centred column. Draws PlaceholderScreen.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null

    Item {
        id: column
        width: root.screen && !root.screen.portrait ? root.width : Theme.portraitWidth(root.width, root.height)
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter

        Column {
            anchors.centerIn: parent
            width: column.width - 2 * Theme.margin
            spacing: Theme.gapLarge

            BrandMark {
                anchors.horizontalCenter: parent.horizontalCenter
                size: Math.min(column.width * 0.4, root.height * 0.22)
            }
            Panel {
                width: parent.width
                height: texts.implicitHeight + 2 * padding
                Column {
                    id: texts
                    width: parent.width
                    spacing: Theme.gap
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.screen ? root.screen.title : ""
                        color: Theme.ink
                        font.family: Theme.family
                        font.pixelSize: Theme.title
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.screen ? root.screen.description : ""
                        color: Theme.inkSoft
                        font.family: Theme.family
                        font.pixelSize: Theme.body
                        wrapMode: Text.Wrap
                    }
                }
            }
            PrimaryButton {
                objectName: "placeholderAction"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 320)
                visible: root.screen ? root.screen.actionText.length > 0 : false
                text: root.screen ? root.screen.actionText : ""
                onClicked: root.screen.runAction()
            }
        }
    }
}
