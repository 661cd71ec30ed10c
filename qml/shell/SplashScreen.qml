// The splash, a portrait screen: the mark slides in from above, the bar rises
// from below and fills. On a wide window it is a centred portrait column over
// the felt. Draws SplashView.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null

    Item {
        id: column
        width: Theme.portraitWidth(root.width, root.height)
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter

        BrandMark {
            id: mark
            size: Math.min(column.width * 0.5, column.height * 0.3)
            anchors.horizontalCenter: parent.horizontalCenter
            y: column.height * 0.26 + (root.screen ? root.screen.logoEffect.y : -420)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: mark.bottom
            anchors.topMargin: Theme.gapLarge
            text: qsTr("Points · Pool · Deals")
            color: Theme.textOnFeltSoft
            font.family: Theme.family
            font.pixelSize: Theme.body
            opacity: root.screen && root.screen.logoEffect.y > -1 ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: column.height * 0.8 + (root.screen ? root.screen.barEffect.y : 260)
            spacing: Theme.gap
            Rectangle {
                objectName: "splashBar"
                width: column.width * 0.7
                height: 14
                radius: 7
                color: Qt.rgba(0, 0, 0, 0.35)
                border.color: Theme.goldDeep
                Rectangle {
                    visible: root.screen ? root.screen.sliderFillVisible : false
                    x: 2; y: 2
                    height: parent.height - 4
                    width: (parent.width - 4) * (root.screen ? root.screen.loadingSlider : 0)
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: Theme.goldDeep }
                        GradientStop { position: 1.0; color: Theme.gold }
                    }
                }
                Accessible.role: Accessible.ProgressBar
                Accessible.name: "Loading"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Shuffling the deck…")
                color: Theme.textOnFeltSoft
                font.family: Theme.family
                font.pixelSize: Theme.caption
            }
        }
    }
}
