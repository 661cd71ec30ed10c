// A lobby tile for one variant: its suit, name, seats and fee range, and Play.
import QtQuick
import Rummy.Common

Item {
    id: tile
    property var variant: ({})
    property color band: Theme.ruby
    property string suit: "♠"
    property real smallPrint: 0 // the least size of its small print, when the stage is scaled down
    signal clicked()
    width: 260; height: 330
    Accessible.role: Accessible.Button
    Accessible.name: variant.title || ""
    activeFocusOnTab: true
    Accessible.onPressAction: tile.clicked()
    Keys.onReturnPressed: tile.clicked()
    Keys.onSpacePressed: tile.clicked()
    FocusRing {}

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: -6
        radius: Theme.radius
        color: Qt.rgba(0, 0, 0, 0.4)
    }
    Rectangle {
        id: face
        anchors.fill: parent
        y: area.pressed ? 3 : 0
        radius: Theme.radius
        color: Theme.paper
        border.color: Theme.gold
        border.width: 3
        clip: true
        Rectangle {
            id: top
            width: parent.width; height: 150
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(tile.band, 1.25) }
                GradientStop { position: 1; color: Qt.darker(tile.band, 1.35) }
            }
            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -8
                text: tile.suit
                color: Qt.rgba(1, 1, 1, 0.92)
                font.pixelSize: 92
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.5)
            }
            Text {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                anchors.horizontalCenter: parent.horizontalCenter
                text: tile.variant.title || ""
                color: "white"
                font.family: Theme.family
                font.pixelSize: Theme.title
                font.bold: true
                style: Text.Raised
                styleColor: "#000000"
            }
        }
        Column {
            anchors.top: top.bottom
            anchors.topMargin: 14
            width: parent.width
            spacing: 6
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: tile.variant.seats || ""
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Math.max(Theme.body, tile.smallPrint)
                font.bold: true
            }
            Text {
                width: parent.width - 20
                x: 10
                horizontalAlignment: Text.AlignHCenter
                text: tile.variant.fees || ""
                color: Theme.inkSoft
                font.family: Theme.family
                font.pixelSize: Math.max(Theme.caption + 1, tile.smallPrint)
                wrapMode: Text.WordWrap
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150; height: 46; radius: 23
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(Theme.gold, 1.08) }
                GradientStop { position: 1; color: Theme.goldDeep }
            }
            border.color: Qt.lighter(Theme.gold, 1.25)
            Text {
                anchors.centerIn: parent
                text: qsTr("Play Now")
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Theme.heading
                font.bold: true
                font.letterSpacing: 1
            }
        }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: tile.clicked() }
}
