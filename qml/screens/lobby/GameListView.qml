// Every table type of the mode in one list, as tiles or as one column, with the filter
// panel (entry-fee bands and seats) over it. Draws a GameListView; slides in from the right.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    // Fills the window: the shell draws nothing under it.
    readonly property bool opaque: true
    readonly property QtObject filter: root.screen ? root.screen.filter : null
    // A portrait window gets the upright stage, two tiles a row.
    readonly property bool portrait: Stage.isPortrait(width, height)
    readonly property real unit: Stage.unitFor(width, height)
    readonly property real sideBand: Math.max(0, (width / unit - stage.width) / 2)
    // The header stays at the window's top on a window taller than the stage.
    readonly property real topBand: Math.max(0, (height / unit - stage.height) / 2)
    readonly property int columns: portrait ? 2 : 4
    readonly property bool grid: root.filter ? root.filter.gridShown : true

    function isOn(toggle) { return root.filter ? root.filter.toggles[toggle] === true : false }

    FeltBackground { anchors.fill: parent }

    Item {
        id: stage
        width: Stage.designWidth(root.width, root.height)
        height: Stage.designHeight(root.width, root.height)
        scale: root.unit
        transformOrigin: Item.TopLeft
        x: (root.width - width * scale) / 2 + (root.screen && root.screen.panelEffect ? root.screen.panelEffect.x * scale : 0)
        y: (root.height - height * scale) / 2

        HeaderStrip {
            id: header
            objectName: "panelHeader"
            x: -root.sideBand
            y: -root.topBand
            width: parent.width + 2 * root.sideBand
            height: 84
            title: qsTr("All Tables")
            leftItems: [
                RoundButton {
                    objectName: "gameListBackBtn"
                    glyph: "‹"
                    label: qsTr("Back")
                    onClicked: root.screen.back()
                }
            ]
            SegmentedChoice {
                anchors.verticalCenter: parent.verticalCenter
                segmentWidth: root.portrait ? 78 : 110
                labels: [qsTr("TILES"), qsTr("LIST")]
                names: ["GridViewBtn", "SlideViewBtn"]
                current: root.grid ? 0 : 1
                onChosen: (index) => index === 0 ? root.filter.GridViewBtn() : root.filter.SlideViewBtn()
            }
            PrimaryButton {
                objectName: "FilterBtn"
                anchors.verticalCenter: parent.verticalCenter
                width: root.portrait ? 96 : 170
                kind: root.filter && root.filter.toggles.indexOf(true) >= 0 ? "primary" : "secondary"
                text: qsTr("⚲  Filter")
                onClicked: root.filter.FilterBtn()
            }
        }

        Text {
            objectName: "gameListCount"
            x: root.portrait ? 30 : 60; y: header.height + 14
            text: root.screen ? qsTr("%1 of %2 table types").arg(root.screen.shownCount).arg(root.screen.rows.length) : ""
            color: Theme.textOnFeltSoft
            font.family: Theme.family
            font.pixelSize: Stage.px(Theme.body)
        }

        Flickable {
            id: list
            objectName: "GamesListHolder"
            x: root.portrait ? 20 : 50; width: parent.width - 2 * x
            y: header.height + 48
            height: parent.height - y - 12
            contentHeight: flow.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Flow {
                id: flow
                width: list.width
                spacing: 14
                Repeater {
                    model: root.screen ? root.screen.rows : []
                    Rectangle {
                        id: tile
                        objectName: "gameListRecord" + index
                        required property var modelData
                        required property int index
                        visible: modelData.shown
                        width: root.grid ? (flow.width - (root.columns - 1) * flow.spacing) / root.columns : flow.width
                        height: root.grid ? 204 : 78
                        radius: Theme.radius
                        color: Theme.paper
                        border.color: Theme.paperEdge
                        border.width: 2

                        Rectangle {
                            id: feeBox
                            x: 10; y: 10
                            width: root.grid ? parent.width - 20 : 170
                            height: root.grid ? 78 : parent.height - 20
                            radius: Theme.radiusSmall
                            gradient: Gradient {
                                GradientStop { position: 0; color: Theme.feltLight }
                                GradientStop { position: 1; color: Theme.feltDeep }
                            }
                            Column {
                                anchors.centerIn: parent
                                Text {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: tile.modelData.entryFeeText
                                    color: Theme.gold
                                    font.family: Theme.family
                                    font.pixelSize: Stage.px(28)
                                    font.bold: true
                                }
                                Text {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: qsTranslate("Texts", tile.modelData.feeCaption)
                                    color: Theme.textOnFelt
                                    font.family: Theme.family
                                    font.pixelSize: Stage.px(Theme.caption)
                                    font.letterSpacing: 2
                                }
                            }
                        }
                        Column {
                            x: root.grid ? 14 : feeBox.x + feeBox.width + 20
                            y: root.grid ? feeBox.y + feeBox.height + 8 : (parent.height - height) / 2
                            spacing: 3
                            Text {
                                text: tile.modelData.variantText
                                color: Theme.ink
                                font.family: Theme.family
                                font.pixelSize: Stage.px(Theme.body)
                                font.bold: true
                            }
                            Text {
                                text: qsTr("%1 players  ·  %2 playing now").arg(tile.modelData.MaxPlayers).arg(tile.modelData.Players)
                                color: Theme.inkSoft
                                font.family: Theme.family
                                font.pixelSize: Stage.px(Theme.caption + 1)
                            }
                        }
                        PrimaryButton {
                            objectName: "JoinTableBtn" + tile.index
                            width: root.grid ? parent.width - 20 : 170
                            height: root.grid ? 42 : 50
                            x: root.grid ? 10 : parent.width - width - 16
                            y: root.grid ? parent.height - height - 10 : (parent.height - height) / 2
                            text: tile.modelData.StatusOfGame
                            onClicked: tile.modelData.join()
                        }
                    }
                }
            }
        }

        Panel {
            objectName: "noTablesText"
            visible: root.screen ? root.screen.shownCount === 0 : false
            anchors.horizontalCenter: parent.horizontalCenter
            y: list.y + 60
            width: 620; height: 130
            Text {
                anchors.fill: parent
                text: root.screen && root.screen.rows.length === 0 ? qsTr("No tables are open right now.")
                                                                   : qsTr("No tables match the filter. Change it to see more.")
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.heading)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    // The filter panel over the list; taps outside it cancel.
    Item {
        anchors.fill: parent
        visible: root.filter ? root.filter.panelShown : false
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            MouseArea { anchors.fill: parent; onClicked: root.filter.DisableFilterPanel() }
        }
        Rectangle {
            objectName: "FilterPanel"
            // The app's paper card, as tall as its chips and buttons.
            width: 560 * root.unit; height: (filterColumn.implicitHeight + 52) * root.unit
            anchors.centerIn: parent
            radius: Theme.radius * root.unit
            color: Theme.paper
            border.color: Theme.paperEdge
            border.width: 2
            MouseArea { anchors.fill: parent } // taps stop here
            Column {
                id: filterColumn
                scale: root.unit
                transformOrigin: Item.TopLeft
                x: 32 * root.unit; y: 26 * root.unit
                spacing: 14
                Text {
                    text: qsTr("Filter tables")
                    color: Theme.ink
                    font.family: Theme.family
                    font.pixelSize: Stage.px(Theme.title)
                    font.bold: true
                }
                Repeater {
                    // Two rows of three chips: the fee bands, then the seat counts (the filter's toggle order).
                    model: [
                        { title: qsTr("ENTRY FEE"), chips: [
                            { name: "High", text: qsTr("High"), detail: qsTr("the top fee") },
                            { name: "Medium", text: qsTr("Medium"), detail: qsTr("in between") },
                            { name: "Low", text: qsTr("Low"), detail: qsTr("the lowest fee") } ] },
                        { title: qsTr("PLAYERS PER TABLE"), chips: [
                            { name: "Two_Players", text: "2", detail: qsTr("players") },
                            { name: "FOUR_Players", text: "4", detail: qsTr("players") },
                            { name: "SIX_Players", text: "6", detail: qsTr("players") } ] }
                    ]
                    Column {
                        id: band
                        required property var modelData
                        required property int index
                        spacing: 14
                        Text { text: band.modelData.title; color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption); font.letterSpacing: 2 }
                        Row {
                            spacing: 12
                            Repeater {
                                model: band.modelData.chips
                                FilterChip {
                                    required property var modelData
                                    required property int index
                                    readonly property int toggle: band.index * 3 + index
                                    objectName: modelData.name
                                    text: modelData.text
                                    detail: modelData.detail
                                    checked: root.isOn(toggle)
                                    onToggled: (on) => root.filter.setToggle(toggle, on)
                                }
                            }
                        }
                    }
                }
                Item { width: 1; height: 6 }
                Row {
                    spacing: 16
                    PrimaryButton {
                        objectName: "filterCancelBtn"
                        width: 230
                        kind: "secondary"
                        text: qsTr("Cancel")
                        onClicked: root.filter.DisableFilterPanel()
                    }
                    PrimaryButton {
                        objectName: "ApplyBtn"
                        width: 230
                        text: qsTr("Apply")
                        onClicked: root.filter.OnApplyChanges()
                    }
                }
            }
        }
    }
}
