// The own hand and its decks: the hand row drawn from the C++ model with its
// signed spacings, the decks and finish slot, the flying cards, the floating
// copy of a dragged card, the drop back card and the meld button. Hit tests
// at the copy's probes report typed targets; C++ applies the drop rules.
import QtQuick
import Rummy.Common

Item {
    id: view
    property QtObject manager: null     // GamePlayManager
    property QtObject animations: null  // GameRoomAnimationController
    property QtObject keys: null        // TableKeyboard: its highlighted card is ringed
    property QtObject meldPanel: manager ? manager.meldPanel : null // MeldCards
    // A room that draws the decks itself turns these off and lends its items
    // for the drop hit tests.
    property bool drawsDecks: true
    readonly property string backSprite: manager ? manager.cardBackSprite : "qrc:/rummy/cards/BACK.svg"
    property Item openDeckTarget: openDeck
    property Item finishTarget: finishSlot
    // Where the turn prompt sits and how wide the hand may grow (the room's layout).
    property real promptY: 396
    property real zoneWidth: 880
    // The count goes under the hand's right end, where a room has its buttons beside the hand.
    property bool countBelow: false
    width: 1280
    height: 720

    readonly property QtObject row: manager ? manager.handRow : null
    // Fingers on the hand: a drag starts only under exactly one (a mouse counts as one).
    readonly property int touchPoints: (firstTouch.active ? 1 : 0) + (secondTouch.active ? 1 : 0)
    // Over everything, watching only: the cards' own input under it still gets each touch.
    Item {
        anchors.fill: parent
        z: 1000
        PointHandler { id: firstTouch; acceptedDevices: PointerDevice.TouchScreen }
        PointHandler { id: secondTouch; acceptedDevices: PointerDevice.TouchScreen }
    }
    readonly property int kNothing: 0
    readonly property int kCard: 1
    readonly property int kOpenDeck: 2
    readonly property int kFinish: 3
    readonly property int kRow: 4

    // Whose move it is, where the eye already is: just above the hand.
    Rectangle {
        id: turnPrompt
        objectName: "turnPrompt"
        visible: manager ? manager.turnPrompt.length > 0 : false
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.promptY
        width: promptText.implicitWidth + 36
        height: Math.max(34, promptText.implicitHeight + 10)
        radius: 17
        color: "#f6c343"
        border.color: "#fff3c4"
        border.width: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: promptText.text
        Text {
            id: promptText
            anchors.centerIn: parent
            text: manager ? manager.turnPrompt : ""
            color: "#2a1a0e"
            font.pixelSize: Stage.px(16)
            font.bold: true
        }
        // A few beats to catch the eye, then still.
        SequentialAnimation on opacity {
            running: turnPrompt.visible
            loops: 3
            NumberAnimation { from: 1; to: 0.7; duration: 700; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 0.7; to: 1; duration: 700; easing.type: Easing.InOutQuad }
        }
    }

    // Decks and finish slot.
    Row {
        id: decks
        visible: view.drawsDecks && (manager ? manager.decksVisible : false)
        spacing: 40
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        CardImage {
            id: closedDeck
            width: 70; height: 98
            source: view.backSprite
            MouseArea { anchors.fill: parent; onClicked: if (manager) manager.ClosedDeckTap() }
        }
        CardImage {
            id: openDeck
            width: 70; height: 98
            source: manager ? manager.openDeckSprite : ""
            MouseArea { anchors.fill: parent; onClicked: if (manager) manager.PickOpenDeckCard() }
        }
        CardImage {
            id: cutJoker
            width: 70; height: 98
            source: manager ? manager.cutJokerSprite : ""
        }
        Rectangle {
            id: finishSlot
            width: 74; height: 102
            color: "transparent"
            border.color: "#c0ffffff"
            radius: 6
        }
    }

    // The hand row: a fixed first element, then the slots.
    Rectangle {
        anchors.fill: hand
        anchors.margins: -8
        visible: row ? row.background : false
        color: "#50000000"
        radius: 10
    }
    Row {
        id: hand
        visible: manager ? manager.handAreaVisible : false
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 200
        spacing: row ? view.gap(row.spacing) : 0
        // Between the own seat (left) and the auto-drop switch (right): a hand of many
        // groups is drawn smaller rather than over them.
        readonly property real zoneWidth: view.zoneWidth
        scale: width > zoneWidth ? zoneWidth / width : 1
        transformOrigin: Item.Top
        onXChanged: view.reportCards()
        onScaleChanged: view.reportCards()
        Item { width: 1; height: 98 }
        Repeater {
            id: slotRepeater
            model: view.row
            function positionOf(item) {
                for (let i = 0; i < count; ++i)
                    if (itemAt(i) === item)
                        return i + 1
                return -1
            }
            // A slot: its cards in a row, and under them what the group holds.
            delegate: Item {
                id: slotItem
                required property var slot
                readonly property alias cells: slotRow
                visible: slot.active
                width: slotRow.width
                height: slotRow.height
                onXChanged: view.reportSlot(slotRow)
                Row {
                    id: slotRow
                    spacing: view.gap(slotItem.slot.spacing)
                    Repeater {
                        model: slotItem.slot
                        delegate: HandCard {
                            card: model.card
                            manager: view.manager
                            sceneRoot: view
                            highlighted: view.keys !== null && cardId >= 0 && view.keys.highlightedCardId === cardId
                            textFloor: Math.ceil(Stage.least / hand.scale)
                            onDragReleased: view.drop()
                        }
                    }
                }
                // Above the group, clear of every card's corner index.
                Rectangle {
                    id: mergeButton
                    visible: slotItem.slot.mergeButton && view.meldPanel !== null
                    z: 10
                    x: (slotRow.width - width) / 2
                    y: -height - 8
                    width: 34; height: 34; radius: 17
                    color: "#1565c0"
                    function press() { if (view.meldPanel) view.meldPanel.GetMeldedCards(slotRepeater.positionOf(slotItem)) }
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Add the selected cards to this group")
                    Accessible.onPressAction: press()
                    Keys.onReturnPressed: press()
                    Keys.onSpacePressed: press()
                    FocusRing {}
                    Text { anchors.centerIn: parent; text: "+"; color: "white"; font.pixelSize: 20 }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: mergeButton.press()
                    }
                }
                GroupLabel {
                    anchors.horizontalCenter: slotRow.horizontalCenter
                    y: slotRow.height + 4
                    textFloor: Math.ceil(Stage.least / hand.scale)
                    text: slotItem.slot.groupLabel
                }
            }
        }
        CardImage {
            id: dropBackCard
            visible: row ? row.dropBackCard : false
            width: visible ? 70 : 0; height: 98
            source: view.backSprite
            readonly property bool tappable: row ? row.dropBackCardTappable : false
            activeFocusOnTab: true
            Accessible.role: tappable ? Accessible.Button : Accessible.Graphic
            Accessible.name: qsTr("Dropped hand: show or hide the cards")
            Accessible.onPressAction: if (manager && tappable) manager.OnDropBackCardBtn()
            Keys.onReturnPressed: if (manager && tappable) manager.OnDropBackCardBtn()
            Keys.onSpacePressed: if (manager && tappable) manager.OnDropBackCardBtn()
            FocusRing { radius: 8 }
            MouseArea {
                anchors.fill: parent
                enabled: dropBackCard.tappable
                onClicked: if (manager) manager.OnDropBackCardBtn()
            }
        }
    }

    // Beside the hand: what it would count now, and whether the grouping is a show.
    HandCount {
        hints: manager ? manager.groupHints : null
        readonly property real handRight: hand.x + (hand.width + hand.width * hand.scale) / 2
        x: view.countBelow ? Math.max(12, handRight - width) : Math.min(view.width - width - 12, handRight + 16)
        // Low beside the cards: clear of the table's auto-drop switch above and the
        // Meld button below; or under the cards and their group labels.
        y: view.countBelow ? hand.y + (98 + 30) * hand.scale + 8 : hand.y + 62
        visible: hand.visible && hints !== null && hints.shown
    }

    FlyingCard { flight: manager ? manager.cardForAnimation : null }
    FlyingCard { flight: manager ? manager.finishCardAnimation : null }
    FlyingCard { flight: manager ? manager.closedDeckCard : null }
    DealLayer { anchors.fill: parent; animations: view.animations; backSprite: view.backSprite }

    // The floating copy of a dragged card, with its three probe points.
    CardImage {
        id: copy
        visible: manager ? manager.dragging : false
        width: 70; height: 98
        x: manager ? manager.dragPosition.x - width / 2 : 0
        y: manager ? manager.dragPosition.y - height / 2 : 0
        source: manager ? manager.dragSprite : ""
        onXChanged: view.probeLeft()
        onYChanged: view.probeLeft()
    }

    Rectangle {
        objectName: "meldBtn"
        visible: manager ? manager.meldButtonVisible : false
        width: 96; height: 40; radius: 8
        color: "#2e7d32"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Meld")
        Accessible.onPressAction: if (manager) manager.OpenMeldPanel()
        Keys.onReturnPressed: if (manager) manager.OpenMeldPanel()
        Keys.onSpacePressed: if (manager) manager.OpenMeldPanel()
        FocusRing {}
        Text { anchors.centerIn: parent; text: qsTr("Meld"); color: "white"; font.pixelSize: Stage.px(18) }
        MouseArea { anchors.fill: parent; onClicked: if (manager) manager.OpenMeldPanel() }
    }

    LazyLoader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        wanted: view.meldPanel ? view.meldPanel.visible : false
        sourceComponent: MeldPanel { meld: view.meldPanel }
    }

    // The shrunk row's overlaps are deeper than a card is wide; past that a
    // Row would lay the cards right to left. Keep each card's corner showing.
    readonly property int minStep: 20
    function gap(spacing) {
        return Math.max(spacing, minStep - 70)
    }

    function inside(item, p) {
        if (!item)
            return false
        const q = item.mapFromItem(view, p.x, p.y)
        return item.visible && q.x >= 0 && q.y >= 0 && q.x < item.width && q.y < item.height
    }

    // The top-most element at a scene point, as [kind, card id].
    function hitAt(p) {
        if (inside(finishTarget, p))
            return [kFinish, -1]
        if (inside(openDeckTarget, p))
            return [kOpenDeck, -1]
        for (let s = slotRepeater.count - 1; s >= 0; --s) {
            const slotItem = slotRepeater.itemAt(s)
            if (!slotItem)
                continue
            const cells = slotItem.cells.children
            for (let c = cells.length - 1; c >= 0; --c) {
                const cell = cells[c]
                if (cell.cardId !== undefined && cell.cardId >= 0 && inside(cell, p))
                    return [kCard, cell.cardId]
            }
        }
        if (inside(hand, p))
            return [kRow, -1]
        return [kNothing, -1]
    }

    function reportSlot(slotItem) {
        for (let c = 0; c < slotItem.children.length; ++c)
            if (slotItem.children[c].reportPlace !== undefined)
                slotItem.children[c].reportPlace()
    }

    function reportCards() {
        for (let s = 0; s < slotRepeater.count; ++s)
            if (slotRepeater.itemAt(s))
                reportSlot(slotRepeater.itemAt(s).cells)
    }

    function probeLeft() {
        if (!manager || !manager.dragging || !manager.rayCast.inputActive)
            return
        const hit = hitAt(Qt.point(copy.x + 2, copy.y + copy.height / 2))
        manager.reportProbe(hit[0], hit[1])
    }

    function drop() {
        if (!manager)
            return
        const centre = hitAt(Qt.point(copy.x + copy.width / 2, copy.y + copy.height / 2))
        const right = hitAt(Qt.point(copy.x + copy.width - 2, copy.y + copy.height / 2))
        manager.endDrag(centre[0], centre[1], right[0], right[1])
    }
}
