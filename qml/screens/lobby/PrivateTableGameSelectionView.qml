// The game of a new private table: Pool 101, Pool 201, Deals or Points. Draws
// PrivateTableGameSelectionView over a darkened lobby.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    // A portrait window gets the upright stage.
    readonly property bool portrait: Stage.isPortrait(width, height)
    readonly property real unit: Stage.unitFor(width, height)

    Rectangle {
        anchors.fill: parent
        color: root.screen ? root.screen.fadingColorEffect.color : "transparent"
        MouseArea { anchors.fill: parent }
    }

    Item {
        width: Stage.designWidth(root.width, root.height)
        height: Stage.designHeight(root.width, root.height)
        scale: root.unit
        transformOrigin: Item.TopLeft
        x: (root.width - width * scale) / 2
        y: (root.height - height * scale) / 2 + (root.screen ? root.screen.slidingEffect.y * root.unit : 0)

        Panel {
            id: card
            anchors.centerIn: parent
            width: Math.min(900, parent.width - 20)
            height: title.implicitHeight + 36 + tiles.height + 2 * padding // as tall as its tiles
            Text {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Choose a game for your table")
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.title + 2)
                font.bold: true
            }
            Grid {
                id: tiles
                columns: root.portrait ? 2 : 4
                anchors.top: title.bottom
                anchors.topMargin: 36
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 22
                Repeater {
                    model: [
                        { name: "pointGameBtn", suit: "♥", label: qsTr("Points"), band: Theme.ruby },
                        { name: "pool101GameBtn", suit: "♠", label: qsTr("101 Pool"), band: Theme.sky },
                        { name: "pool201GameBtn", suit: "♣", label: qsTr("201 Pool"), band: "#7b3fb8" },
                        { name: "dealGameBtn", suit: "♦", label: qsTr("Deals"), band: Theme.goldDeep }
                    ]
                    Rectangle {
                        objectName: modelData.name
                        width: 190; height: 220; radius: Theme.radius
                        gradient: Gradient {
                            GradientStop { position: 0; color: Qt.lighter(modelData.band, 1.2) }
                            GradientStop { position: 1; color: Qt.darker(modelData.band, 1.5) }
                        }
                        border.color: Theme.gold
                        border.width: 3
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.label
                        activeFocusOnTab: true
                        Accessible.onPressAction: choose()
                        Keys.onReturnPressed: choose()
                        Keys.onSpacePressed: choose()
                        FocusRing {}
                        function choose() {
                            if (index === 0) root.screen.pointGameBtn()
                            else if (index === 1) root.screen.pool101GameBtn()
                            else if (index === 2) root.screen.pool201GameBtn()
                            else root.screen.dealGameBtn()
                        }
                        Column {
                            anchors.centerIn: parent
                            spacing: 8
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.suit; color: "white"; font.pixelSize: Stage.px(80) }
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.label; color: "white"; font.family: Theme.family; font.pixelSize: Stage.px(Theme.title); font.bold: true }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: parent.choose()
                        }
                    }
                }
            }
        }
        CloseButton {
            objectName: "backBtn"
            x: card.x + card.width - width - 12; y: card.y + 12
            onClicked: root.screen.backBtn()
        }
    }
}
