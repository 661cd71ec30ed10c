// The account menu: a scrim over the lobby and a side list sliding in from the
// left, with the player's name on top, the entries (two of them open sub-lists)
// and Log out at the foot. Tapping the scrim closes it. Draws AccountMenuView.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    readonly property real unit: Math.min(width / 1280, height / 720)

    Rectangle {
        objectName: "menuScrim"
        anchors.fill: parent
        color: Theme.scrim
        opacity: root.screen && root.screen.closing ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 250 } }
        MouseArea { anchors.fill: parent; onClicked: root.screen.DisableAccountMenuList() }
    }

    Rectangle {
        id: drawer
        objectName: "accountMenu"
        width: 440 * root.unit
        height: root.height
        x: root.screen && root.screen.slidingEffect ? root.screen.slidingEffect.x * root.unit : 0
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#3d220d" }
            GradientStop { position: 1.0; color: "#1e1005" }
        }
        Rectangle { anchors.right: parent.right; width: 3; height: parent.height; color: Theme.goldDeep }
        MouseArea { anchors.fill: parent } // taps on the drawer stay in it

        Item {
            id: inner
            width: 440; height: drawer.height / root.unit
            scale: root.unit
            transformOrigin: Item.TopLeft

            Row {
                id: top
                x: 24; y: 18
                spacing: 14
                Rectangle {
                    width: 52; height: 52; radius: 12
                    color: Theme.feltDeep
                    border.color: Theme.gold
                    border.width: 2
                    Text { anchors.centerIn: parent; text: "♠"; color: Theme.gold; font.pixelSize: 28 }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("My account")
                    color: Theme.gold
                    font.family: Theme.family
                    font.pixelSize: Theme.title
                    font.bold: true
                }
            }
            CloseButton {
                objectName: "menuCloseBtn"
                x: 440 - 24 - width; y: 24
                Accessible.name: qsTr("Close menu")
                onClicked: root.screen.DisableAccountMenuList()
            }

            Flickable {
                id: list
                objectName: "accountMenuList"
                y: 90
                width: 440
                height: inner.height - y - logout.height - languages.height - 46
                contentHeight: column.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: column
                    width: 440
                    Repeater {
                        model: root.screen ? root.screen.entries : []
                        Rectangle {
                            required property var modelData
                            readonly property bool inGroup: modelData.group.length > 0
                            readonly property bool open: !inGroup
                                || (modelData.group === "about" ? root.screen.aboutUsSubMenuList : root.screen.transactionsSubMenuList)
                            readonly property bool expanded: modelData.key === "EnableAboutUsList" ? root.screen.aboutUsSubMenuList
                                : modelData.key === "EnableTransactionSubList" ? root.screen.transactionsSubMenuList : false
                            objectName: modelData.key
                            visible: open
                            width: 440
                            height: visible ? (inGroup ? 50 : 58) : 0
                            color: area.pressed ? Qt.rgba(1, 1, 1, 0.08) : inGroup ? Qt.rgba(0, 0, 0, 0.22) : "transparent"
                            Accessible.role: Accessible.MenuItem
                            Accessible.name: modelData.caption
                            activeFocusOnTab: true
                            Accessible.onPressAction: root.screen.open(modelData.key)
                            Keys.onReturnPressed: root.screen.open(modelData.key)
                            Keys.onSpacePressed: root.screen.open(modelData.key)
                            FocusRing { anchors.margins: 2 }
                            // Tab scrolls the entry it reaches into view.
                            onActiveFocusChanged: if (activeFocus) {
                                if (y < list.contentY)
                                    list.contentY = y
                                else if (y + height > list.contentY + list.height)
                                    list.contentY = Math.min(y + height - list.height, list.contentHeight - list.height)
                            }
                            Text {
                                x: parent.inGroup ? 64 : 32
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTranslate("Texts", modelData.caption)
                                color: parent.inGroup ? Theme.textOnFeltSoft : Theme.textOnFelt
                                font.family: Theme.family
                                font.pixelSize: parent.inGroup ? Theme.body : Theme.body + 2
                                font.bold: !parent.inGroup
                            }
                            Text {
                                anchors.right: parent.right
                                anchors.rightMargin: 28
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.header ? (parent.expanded ? "▴" : "▾") : "›"
                                color: Theme.gold
                                font.pixelSize: 22
                            }
                            Rectangle { anchors.bottom: parent.bottom; x: 24; width: 392; height: 1; color: Qt.rgba(1, 1, 1, 0.08) }
                            MouseArea { id: area; anchors.fill: parent; onClicked: root.screen.open(modelData.key) }
                        }
                    }
                }
            }

            // Each language is named in itself; the choice applies at once.
            Row {
                id: languages
                objectName: "languageChoice"
                x: 24
                y: logout.y - height - 14
                spacing: 12
                Text {
                    width: 392 - 2 * (130 + 12)
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Language")
                    color: Theme.textOnFeltSoft
                    font.family: Theme.family
                    font.pixelSize: Theme.body
                    elide: Text.ElideRight
                }
                Repeater {
                    model: root.screen && root.screen.language ? root.screen.language.options : []
                    Rectangle {
                        required property var modelData
                        readonly property bool on: root.screen.language.code === modelData.code
                        objectName: "language_" + modelData.code
                        width: 130; height: 44; radius: Theme.radiusSmall
                        color: on ? Theme.gold : "transparent"
                        border.color: Theme.gold
                        border.width: 2
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: modelData.name
                        Accessible.checked: on
                        activeFocusOnTab: true
                        Accessible.onPressAction: root.screen.language.choose(modelData.code)
                        Keys.onReturnPressed: root.screen.language.choose(modelData.code)
                        Keys.onSpacePressed: root.screen.language.choose(modelData.code)
                        FocusRing {}
                        Text {
                            anchors.centerIn: parent
                            text: parent.modelData.name
                            color: parent.on ? Theme.ink : Theme.textOnFelt
                            font.family: Theme.family
                            font.pixelSize: Theme.body + 1
                            font.bold: parent.on
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.screen.language.choose(parent.modelData.code) }
                    }
                }
            }

            PrimaryButton {
                id: logout
                objectName: "logoutBtn"
                x: 24
                y: inner.height - height - 20
                width: 392
                kind: "danger"
                text: qsTr("Log out")
                onClicked: root.screen.Logout()
            }
        }
    }
}
