// Private tables over the lobby: create one, or join one by its code. Draws
// PrivateTableView and its join panel; slides up over a darkened lobby.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    // A portrait window gets the upright stage.
    readonly property bool portrait: Stage.isPortrait(width, height)
    readonly property real unit: Stage.unitFor(width, height)
    readonly property QtObject join: screen ? screen.joinPrivateTable : null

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
            width: Math.min(760, parent.width - 20)
            height: title.implicitHeight + 6 + sub.implicitHeight + 30 + 210 + 2 * padding // as tall as its tiles
            Text {
                id: title
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Private Table")
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.title + 4)
                font.bold: true
            }
            Text {
                id: sub
                anchors.top: title.bottom
                anchors.topMargin: 6
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Play with friends: create a table and share its code, or join with one.")
                color: Theme.inkSoft
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.body)
            }
            Row {
                anchors.top: sub.bottom
                anchors.topMargin: 30
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30
                Repeater {
                    model: [
                        { name: "createTableBtn", glyph: "♛", label: qsTr("Create Table"), hint: qsTr("Host a table and invite") },
                        { name: "joinTableBtn", glyph: "♞", label: qsTr("Join Table"), hint: qsTr("Enter a friend's code") }
                    ]
                    Rectangle {
                        objectName: modelData.name
                        width: 300; height: 210; radius: Theme.radius
                        gradient: Gradient {
                            GradientStop { position: 0; color: index === 0 ? Theme.feltLight : Theme.sky }
                            GradientStop { position: 1; color: index === 0 ? Theme.feltDeep : "#164a7a" }
                        }
                        border.color: Theme.gold
                        border.width: 3
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.label
                        activeFocusOnTab: true
                        Accessible.onPressAction: index === 0 ? root.screen.createTableBtn() : root.screen.joinTableBtn()
                        Keys.onReturnPressed: index === 0 ? root.screen.createTableBtn() : root.screen.joinTableBtn()
                        Keys.onSpacePressed: index === 0 ? root.screen.createTableBtn() : root.screen.joinTableBtn()
                        FocusRing {}
                        Column {
                            anchors.centerIn: parent
                            spacing: 6
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.glyph; color: Theme.gold; font.pixelSize: Stage.px(70) }
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.label; color: "white"; font.family: Theme.family; font.pixelSize: Stage.px(Theme.title); font.bold: true }
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.hint; color: Theme.textOnFeltSoft; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption) }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: index === 0 ? root.screen.createTableBtn() : root.screen.joinTableBtn()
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

        Rectangle {
            anchors.fill: parent
            visible: root.join ? root.join.showing : false
            color: Theme.scrim
            MouseArea { anchors.fill: parent }
            Panel {
                id: joinCard
                objectName: "joinPrivateTable"
                anchors.centerIn: parent
                width: 520; height: 300
                Column {
                    anchors.fill: parent
                    spacing: Theme.gapLarge
                    Text {
                        text: qsTr("Join a private table")
                        color: Theme.ink
                        font.family: Theme.family
                        font.pixelSize: Stage.px(Theme.title)
                        font.bold: true
                    }
                    AppTextField {
                        width: parent.width
                        label: qsTr("Table code")
                        placeholderText: qsTr("Enter the code your friend shared")
                        inputObjectName: "tableIdField"
                        text: root.join ? root.join.tableIdField : ""
                        onEdited: (text) => root.join.tableIdField = text
                        onAccepted: root.join.joinPrivateTableBtn()
                    }
                    PrimaryButton {
                        objectName: "joinPrivateTableBtn"
                        width: parent.width
                        text: qsTr("Join")
                        onClicked: root.join.joinPrivateTableBtn()
                    }
                }
            }
            CloseButton {
                objectName: "closePanelBtn"
                x: joinCard.x + joinCard.width - width - 12; y: joinCard.y + 12
                onClicked: root.join.closePanelBtn()
            }
        }
    }
}
