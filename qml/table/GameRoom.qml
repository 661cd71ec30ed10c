// The game room: a landscape felt table with six seats (slot 0 at the bottom),
// the header strip, decks, cut joker, finish slot, message line, action buttons,
// the auto-drop switch and the table menu. It draws the C++ table objects and
// forwards taps; seat, deck and finish-slot positions go to the layout registry.
// With a live hand the decks show its cards and taps and buttons go to it.
import QtQuick
import Rummy.Common

Item {
    id: room
    property QtObject table: null      // the table's event dispatcher
    property QtObject layout: null     // the TableLayout registry
    property QtObject hand: null       // the own hand's GamePlayManager, when one plays
    property var handGroups: []        // face names per slot, for scenes without a live hand
    property string openDeckFace: "EMPTY_CARD"
    property string cutJokerFace: ""
    property string finishFace: ""
    property bool decksVisible: true
    // The end-of-deal panels, drawn on top when given (a live room draws them over its hand).
    property QtObject results: null
    property QtObject theme: null      // the table theme in use; null: the classic felt
    property QtObject pictures: null   // downloaded pictures (the seats' avatars); null: initials only
    width: 1280
    height: 720

    // Every table card takes its suit face from the deck options of the theme object.
    Binding {
        target: CardFaces
        property: "folder"
        value: room.theme ? room.theme.faceFolder : ""
    }

    readonly property QtObject holder: table ? table.playerHolder : null
    readonly property QtObject header: table ? table.tableHeader : null
    // Seat centres by slot: own seat bottom left, then round the table clockwise.
    // A room taller than wide (a portrait window) seats the players round an upright table.
    readonly property bool portrait: height > width
    readonly property var seatCentres: portrait
        ? [Qt.point(96, 960), Qt.point(84, 700), Qt.point(84, 420), Qt.point(360, 200), Qt.point(632, 420), Qt.point(632, 700)]
        : [Qt.point(120, 585), Qt.point(92, 372), Qt.point(250, 180), Qt.point(640, 150), Qt.point(1030, 180), Qt.point(1188, 372)]
    readonly property point tableCentre: portrait ? Qt.point(360, 570) : Qt.point(640, 330)
    // Where the hand view draws its turn prompt: under the decks.
    readonly property real promptY: portrait ? 650 : 396
    // The hand view lays out over the table block, in its coordinates.
    readonly property Item tableBlock: block
    // For the hand view's drop hit tests.
    readonly property Item openDeckItem: decks.openDeckItem
    readonly property Item finishSlotItem: decks.finishSlotItem

    // A face name from a hand sprite URL (".../cards/HEART_9.svg").
    function faceOf(sprite, empty) {
        if (!sprite || sprite.length === 0)
            return empty
        return sprite.substring(sprite.lastIndexOf("/") + 1).replace(/\.svg$/, "")
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#3e2723" }
            GradientStop { position: 1; color: "#1b0f0b" }
        }
    }
    // The table itself: 1280 × 720 (720 × 1280 upright) in the middle of the room; the
    // header spans the room, which is as large as the window in stage pixels.
    Item {
        id: block
        objectName: "tableBlock"
        x: (room.width - width) / 2
        y: (room.height - height) / 2
        width: room.portrait ? 720 : 1280
        height: room.portrait ? 1280 : 720

        // The table: a wooden rim around the felt.
        Rectangle {
            id: rim
            objectName: "tableRim"
            x: room.portrait ? 70 : 150
            y: room.portrait ? 250 : 96
            width: room.portrait ? 580 : 980
            height: room.portrait ? 720 : 470
            radius: Math.min(width, height) / 2
            color: "#6d4c41"
            border.color: "#a1887f"
            border.width: 4
            Rectangle {
                id: felt
                anchors.fill: parent
                anchors.margins: 18
                radius: Math.min(width, height) / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: room.theme ? room.theme.feltTop : "#2e7d32" }
                    GradientStop { position: 0.55; color: room.theme ? Qt.darker(room.theme.feltTop, 1.35) : "#1b5e20" }
                    GradientStop { position: 1; color: room.theme ? room.theme.feltBottom : "#124116" }
                }
                border.color: "#0d3010"
                border.width: 3
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height * 0.72
                    text: "RUMMY"
                    color: Qt.rgba(1, 1, 1, 0.08)
                    font.pixelSize: 64
                    font.bold: true
                    font.letterSpacing: 18
                }
            }
        }

        DeckArea {
            id: decks
            x: room.tableCentre.x - width / 2
            y: room.tableCentre.y - height / 2 - 20
            // A live hand's flying cards are hand-sized: its decks match them.
            scale: room.hand ? 70 / 88 : 1
            backFace: room.theme ? room.theme.cardBack : "BACK"
            openDeckFace: room.hand ? room.faceOf(room.hand.openDeckSprite, "EMPTY_CARD") : room.openDeckFace
            cutJokerFace: room.hand ? room.faceOf(room.hand.cutJokerSprite, "") : room.cutJokerFace
            openDeckBadge: room.hand ? room.hand.openDeckBadge : false
            finishFace: room.finishFace
            decksVisible: room.hand ? room.hand.decksVisible : room.decksVisible
            onOpenDeckTapped: if (room.hand) room.hand.PickOpenDeckCard()
            onClosedDeckTapped: if (room.hand) room.hand.ClosedDeckTap()
            function report() {
                if (!room.layout)
                    return
                room.layout.reportPlaceAt(0, decks.mapToItem(block, decks.openDeckCentre))
                room.layout.reportPlaceAt(1, decks.mapToItem(block, decks.closedDeckCentre))
                room.layout.reportPlaceAt(2, decks.mapToItem(block, decks.finishSlotCentre))
            }
            onXChanged: report()
            onYChanged: report()
            Component.onCompleted: report()
            Connections { target: room; function onLayoutChanged() { decks.report() } }
        }

        MessageLine {
            x: room.tableCentre.x - width / 2
            y: room.tableCentre.y + 118
            width: 560
            info: room.table ? room.table.messageInfo : null
        }

        Repeater {
            model: 6
            Seat {
                required property int index
                objectName: "seat" + index
                slot: index
                seat: room.holder ? room.holder.players[index] : null
                pictures: room.pictures
                x: room.seatCentres[index].x - width / 2
                y: room.seatCentres[index].y - 50
                function report() {
                    if (room.layout)
                        room.layout.reportSeat(index, Qt.point(x + width / 2, y + 50))
                }
                onXChanged: report()
                onYChanged: report()
                Component.onCompleted: report()
                // The registry may arrive after the seats are made.
                Connections { target: room; function onLayoutChanged() { report() } }
            }
        }

        // Toss cards sit between each seat and the table centre and fly in from the deck,
        // at least far enough in to clear the seat's name plate.
        Repeater {
            model: 6
            TossCard {
                required property int index
                readonly property point place: {
                    const seat = room.seatCentres[index]
                    const dx = room.tableCentre.x - seat.x
                    const dy = room.tableCentre.y - seat.y
                    const f = Math.min(1, Math.max(0.38, 150 / Math.hypot(dx, dy)))
                    return Qt.point(seat.x + dx * f, seat.y + dy * f)
                }
                toss: room.table ? room.table.cutForSeat.cutForSeatObjs[index] : null
                x: place.x - width / 2
                y: place.y - height / 2
                startPoint: Qt.point(room.tableCentre.x - place.x, room.tableCentre.y - place.y)
            }
        }

        HandPreview {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 60
            y: block.height - 132
            groups: room.handGroups
        }

        // Off the rail at the right, under the right-hand seats' name plates and beside
        // the hand row (upright: above the hand, right of the own seat).
        ActionButtons {
            objectName: "actionButtons"
            x: block.width - width - 16
            y: room.portrait ? 1052 - height : 474
            stacked: !room.portrait
            buttons: room.table ? room.table.buttonStats : null
            onDropPressed: if (room.hand) room.hand.DropRequest()
            onSortPressed: if (room.hand) room.hand.SortCards()
            onGroupPressed: if (room.hand) room.hand.GroupCards()
            onDiscardPressed: if (room.hand) room.hand.DiscardButton()
            onFinishPressed: if (room.hand) room.hand.FinishButton()
        }
    }

    TableHeaderBar {
        width: room.width
        stacked: room.portrait
        header: room.header
    }

    readonly property real headerHeight: room.portrait ? 112 : 56
    readonly property QtObject settingsMenu: room.header ? room.header.gameSettingMenu : null
    readonly property bool settingsOpen: settingsMenu ? settingsMenu.visible : false
    MouseArea {
        anchors.fill: parent
        visible: room.settingsOpen
        onPressed: room.settingsMenu.hide()
    }
    Shortcut {
        sequence: "Escape"
        enabled: room.settingsOpen
        onActivated: room.settingsMenu.hide()
    }
    LazyLoader {
        x: room.width - width - 16
        y: room.headerHeight + 6
        wanted: room.settingsOpen
        sourceComponent: TableMenu { menu: room.settingsMenu }
    }

    ResultLayer {
        anchors.fill: parent
        visible: room.results !== null
        results: room.results
    }
}
