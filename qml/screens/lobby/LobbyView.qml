// The lobby: the header with the avatar, name and balances, the Cash / Practice
// switch, one tile per variant, and the private-table and ongoing-games buttons.
// Draws LobbyView; controls of screens not built yet are left out.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    // Fills the window: the shell draws nothing under it.
    readonly property bool opaque: true
    // A portrait window gets the upright stage: two header rows, the tiles two by two.
    readonly property bool portrait: Stage.isPortrait(width, height)
    readonly property real unit: Stage.unitFor(width, height)
    readonly property real sideBand: Math.max(0, (width / unit - stage.width) / 2)
    // The header stays at the window's top on a window taller than the stage.
    readonly property real topBand: Math.max(0, (height / unit - stage.height) / 2)
    // Small print stays readable (10 px at least) when a phone scales the stage down.
    readonly property real smallPrint: Math.max(11, Stage.least)
    readonly property bool cash: screen ? screen.cashSelected : false

    FeltBackground { anchors.fill: parent }

    Item {
        id: stage
        width: Stage.designWidth(root.width, root.height)
        height: Stage.designHeight(root.width, root.height)
        scale: root.unit
        transformOrigin: Item.TopLeft
        x: (root.width - width * scale) / 2
        y: (root.height - height * scale) / 2

        Rectangle {
            id: header
            objectName: "lobbyHeader"
            // Reaches the window's edges on screens wider than the stage.
            x: -root.sideBand
            width: parent.width + 2 * root.sideBand; height: root.portrait ? 176 : 92
            y: -root.topBand + (root.screen && root.screen.slidingEffect ? root.screen.slidingEffect.y * 0.35 : 0)
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#3d220d" }
                GradientStop { position: 1.0; color: "#1e1005" }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 3; color: Theme.goldDeep }

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 20
                y: (92 - height) / 2
                spacing: 14
                Rectangle {
                    objectName: "PlayerAvatar"
                    // Square pictures: a rounded square frames them without clipping.
                    width: 64; height: 64; radius: 14
                    color: Theme.feltDeep
                    border.color: Theme.gold
                    border.width: 3
                    clip: true
                    Text {
                        anchors.centerIn: parent
                        visible: !(root.screen && root.screen.avatarShown)
                        text: root.screen && root.screen.usernameText.length > 0
                              ? root.screen.usernameText.charAt(0).toUpperCase() : "♠"
                        color: Theme.gold
                        font.pixelSize: 34
                        font.bold: true
                    }
                    Image {
                        id: avatar
                        visible: root.screen ? root.screen.avatarShown : false
                        anchors.fill: parent
                        anchors.margins: 4
                        source: root.screen ? root.screen.avatarSource : ""
                        cache: false
                        fillMode: Image.PreserveAspectCrop
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        objectName: "lobbyUsernameText"
                        text: root.screen ? root.screen.usernameText : ""
                        color: Theme.textOnFelt
                        font.family: Theme.family
                        font.pixelSize: Theme.heading
                        font.bold: true
                        width: Math.min(implicitWidth, root.portrait ? 170 : 200)
                        elide: Text.ElideRight
                    }
                    Text {
                        text: root.cash ? qsTr("Cash tables") : qsTr("Practice tables")
                        color: Theme.textOnFeltSoft
                        font.family: Theme.family
                        font.pixelSize: Math.max(Theme.caption, root.smallPrint)
                    }
                }
            }

            Row {
                // Flush against the round buttons, so the balances never run under them;
                // upright, on a row of their own under the name and the buttons.
                x: root.portrait ? (parent.width - width) / 2 : headerButtons.x - width - 14
                y: root.portrait ? 92 + (76 - height) / 2 : (92 - height) / 2
                spacing: 10
                Pill {
                    objectName: "chipsPill"
                    coin: "●"
                    amount: root.screen ? root.screen.funchipsText : ""
                    amountObjectName: "funchipsText"
                    caption: qsTr("Practice chips")
                    captionSize: root.smallPrint
                    Item { width: 6; height: 1 }
                    Rectangle {
                        objectName: "refreshChipsBtn"
                        width: 36; height: 36; radius: 18
                        color: chipsArea.pressed ? Theme.feltDeep : Theme.felt
                        border.color: Theme.gold
                        Text { anchors.centerIn: parent; text: "↻"; color: Theme.gold; font.pixelSize: 22; font.bold: true }
                        Accessible.role: Accessible.Button
                        Accessible.name: "Refresh chips"
                        activeFocusOnTab: true
                        Accessible.onPressAction: root.screen.RefreshChips()
                        Keys.onReturnPressed: root.screen.RefreshChips()
                        Keys.onSpacePressed: root.screen.RefreshChips()
                        FocusRing {}
                        MouseArea { id: chipsArea; anchors.fill: parent; onClicked: root.screen.RefreshChips() }
                    }
                }
                Pill {
                    objectName: "coinsPill"
                    coin: "✪"
                    amount: root.screen ? root.screen.coinsText : ""
                    amountObjectName: "coinsText"
                    caption: qsTr("Coins")
                    captionSize: root.smallPrint
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Coins " + amount
                }
                Pill {
                    objectName: "CashDetails"
                    visible: root.screen ? root.screen.cashOffered : false
                    coin: "₹"
                    coinColor: "#7bd88f"
                    amount: root.screen ? root.screen.CashText : ""
                    amountObjectName: "CashText"
                    caption: qsTr("Cash balance")
                    captionSize: root.smallPrint
                    Accessible.role: Accessible.Button
                    Accessible.name: "My wallet"
                    tappable: true
                    onClicked: root.screen.CashDetails()
                    Item { width: 6; height: 1 }
                    Rectangle {
                        objectName: "addCashBtn"
                        width: 36; height: 36; radius: 18
                        color: addArea.pressed ? "#1f7a35" : "#2fbf48"
                        border.color: "#8ff59a"
                        Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -1; text: "+"; color: "white"; font.pixelSize: 26; font.bold: true }
                        Accessible.role: Accessible.Button
                        Accessible.name: "Add cash"
                        activeFocusOnTab: true
                        Accessible.onPressAction: root.screen.addCashBtn()
                        Keys.onReturnPressed: root.screen.addCashBtn()
                        Keys.onSpacePressed: root.screen.addCashBtn()
                        FocusRing {}
                        MouseArea { id: addArea; anchors.fill: parent; onClicked: root.screen.addCashBtn() }
                    }
                }
            }

            Row {
                id: headerButtons
                anchors.right: parent.right
                anchors.rightMargin: 20
                y: (92 - height) / 2
                spacing: root.portrait ? 8 : 12
                Item {
                    width: bell.width; height: bell.height
                    RoundButton {
                        id: bell
                        objectName: "notificationButton"
                        glyph: "✉"
                        label: qsTr("Notifications")
                        onClicked: root.screen.notificationButton()
                    }
                    Rectangle {
                        objectName: "unreadBadge"
                        visible: root.screen ? root.screen.unreadNotifications > 0 : false
                        x: bell.width - width + 6; y: -6
                        width: Math.max(24, unreadText.implicitWidth + 12); height: 24; radius: 12
                        color: Theme.ruby
                        border.color: "white"
                        border.width: 2
                        Text {
                            id: unreadText
                            anchors.centerIn: parent
                            text: root.screen ? (root.screen.unreadNotifications > 99 ? "99+" : root.screen.unreadNotifications) : ""
                            color: "white"
                            font.family: Theme.family
                            font.pixelSize: 12
                            font.bold: true
                        }
                    }
                }
                RoundButton {
                    objectName: "fortuneWheelBtn"
                    glyph: "✪"
                    label: qsTr("Fortune wheel")
                    onClicked: root.screen.fortuneWheelBtn()
                }
                RoundButton {
                    objectName: "supportBtn"
                    glyph: "☎"
                    label: qsTr("Contact us")
                    onClicked: root.screen.EnableContactUs()
                }
                RoundButton {
                    objectName: "howToPlayBtn"
                    glyph: "?"
                    label: qsTr("How to Play")
                    onClicked: root.screen.howToPlayBtn()
                }
                RoundButton {
                    id: profileButton
                    objectName: "profileButton"
                    glyph: "☺"
                    label: qsTr("My profile")
                    onClicked: root.screen.profileButton()
                }
                RoundButton {
                    objectName: "menuBtn"
                    glyph: "☰"
                    label: qsTr("Menu")
                    onClicked: root.screen.menuBtn()
                }
            }
        }

        SegmentedChoice {
            id: selector
            anchors.horizontalCenter: parent.horizontalCenter
            y: header.height + 22
            visible: root.screen ? root.screen.cashOffered : false
            labels: [qsTr("CASH"), qsTr("PRACTICE")]
            names: ["cashGameBtn", "practiceGameBtn"]
            current: root.cash ? 0 : 1
            onChosen: (index) => root.screen.FunAndCashToggle(index === 0 ? "Cash" : "Practice")
        }
        Rectangle {
            objectName: "practiceOnlyBadge"
            anchors.horizontalCenter: parent.horizontalCenter
            y: header.height + 22
            visible: !selector.visible
            width: practiceLabel.implicitWidth + 48; height: 54; radius: 27
            color: "#2fbf48"
            border.color: "#8ff59a"
            border.width: 2
            Text {
                id: practiceLabel
                anchors.centerIn: parent
                text: qsTr("PRACTICE TABLES · FREE CHIPS")
                color: "#0b2e12"
                font.family: Theme.family
                font.pixelSize: Theme.heading
                font.bold: true
                font.letterSpacing: 1
            }
        }

        Grid {
            id: tiles
            anchors.horizontalCenter: parent.horizontalCenter
            y: header.height + 100
            columns: root.portrait ? 2 : 4
            spacing: 26
            scale: root.screen && root.screen.scalingEffect ? root.screen.scalingEffect.scale : 1
            readonly property var bands: [Theme.ruby, Theme.sky, "#7b3fb8", Theme.goldDeep]
            readonly property var suits: ["♥", "♠", "♣", "♦"]
            readonly property var buttons: ["pointRummyBtn", "poolRummyBtn101", "poolRummyBtn201", "dealRummyBtn"]
            Repeater {
                model: root.screen ? root.screen.variants : []
                VariantTile {
                    objectName: tiles.buttons[index]
                    variant: modelData
                    band: tiles.bands[index]
                    suit: tiles.suits[index]
                    smallPrint: root.smallPrint
                    onClicked: {
                        if (index === 0) root.screen.pointRummyBtn()
                        else if (index === 1) root.screen.poolRummyBtn101()
                        else if (index === 2) root.screen.poolRummyBtn201()
                        else root.screen.dealRummyBtn()
                    }
                }
            }
        }

        Text {
            id: lastResultText
            objectName: "lastResult"
            anchors.horizontalCenter: parent.horizontalCenter
            y: tiles.y + tiles.height + 16
            visible: text.length > 0
            text: root.screen && root.screen.lastResult.length > 0 ? qsTr("Last game: %1").arg(root.screen.lastResult) : ""
            color: Theme.gold
            font.family: Theme.family
            font.pixelSize: Theme.body
            font.bold: true
        }

        Item {
            // The house's banners, one at a time, advancing by themselves.
            id: adsStrip
            objectName: "adsStrip"
            readonly property QtObject ads: root.screen ? root.screen.ads : null
            visible: ads ? ads.banners.length > 0 && !lastResultText.visible : false
            anchors.horizontalCenter: parent.horizontalCenter
            y: tiles.y + tiles.height + 14
            width: 344; height: 92
            clip: true
            Rectangle { anchors.fill: parent; radius: 12; color: Qt.rgba(0, 0, 0, 0.3); border.color: Theme.goldDeep; border.width: 2 }
            Repeater {
                model: adsStrip.ads ? adsStrip.ads.banners : []
                Image {
                    required property string modelData
                    required property int index
                    objectName: "adBanner" + index
                    x: 4 + (index - (adsStrip.ads ? adsStrip.ads.current : 0)) * adsStrip.width
                    y: 4
                    width: adsStrip.width - 8; height: adsStrip.height - 8
                    source: modelData
                    cache: false
                    fillMode: Image.PreserveAspectCrop
                    Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Offer %1 of %2").arg(index + 1).arg(adsStrip.ads ? adsStrip.ads.banners.length : 1)
                    activeFocusOnTab: true
                    Accessible.onPressAction: adsStrip.ads.openBanner(index)
                    Keys.onReturnPressed: adsStrip.ads.openBanner(index)
                    Keys.onSpacePressed: adsStrip.ads.openBanner(index)
                    FocusRing {}
                    MouseArea { anchors.fill: parent; onClicked: adsStrip.ads.openBanner(index) }
                }
            }
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22
            columns: root.portrait ? 2 : 4
            spacing: 24
            PrimaryButton {
                objectName: "allTablesBtn"
                width: 250
                kind: "secondary"
                text: qsTr("All Tables")
                onClicked: root.screen.AllTablesView()
            }
            PrimaryButton {
                objectName: "tournamentsBtn"
                width: 250
                kind: "secondary"
                text: qsTr("Tournaments")
                onClicked: root.screen.TorunamentView()
            }
            PrimaryButton {
                objectName: "privateTableBtn"
                width: 250
                kind: "secondary"
                text: qsTr("Private Table")
                onClicked: root.screen.privateTableBtn()
            }
            PrimaryButton {
                objectName: "onGoingGameBtn"
                width: 250
                kind: "secondary"
                text: qsTr("My Running Games")
                onClicked: root.screen.FetchOnGoingGameList()
            }
        }
    }
}
