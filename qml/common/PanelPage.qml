// The frame of a landscape panel (wallet, account, support pages): the felt, a
// header strip with Back and the title, and a 1280×656 body on the scaled stage,
// sliding in with the screen's effect. `backClicked` is the Back tap (and Escape).
import QtQuick

Item {
    id: root
    property QtObject screen: null
    // Fills the window: the shell draws nothing under it.
    readonly property bool opaque: true
    property string title: ""
    default property alias content: body.data
    // The body lays out upright (`bodyWidth` 720) in a portrait window; a page drawn
    // for the landscape stage only turns this off.
    property bool uprightBody: true
    readonly property bool portrait: uprightBody && Stage.isPortrait(width, height)
    readonly property real unit: portrait ? Stage.unitFor(width, height) : Math.min(width / 1280, height / 720)
    readonly property real bodyWidth: stage.width
    readonly property real bodyHeight: body.height
    readonly property real sideBand: Math.max(0, (width / unit - stage.width) / 2)
    // The header stays at the window's top on a window taller than the stage.
    readonly property real topBand: Math.max(0, (height / unit - stage.height) / 2)
    signal backClicked()

    FeltBackground { anchors.fill: parent }
    focus: visible
    Keys.onEscapePressed: root.backClicked()
    Keys.onBackPressed: root.backClicked()

    Item {
        id: stage
        width: root.portrait ? 720 : 1280
        height: root.portrait ? 1280 : 720
        scale: root.unit
        transformOrigin: Item.TopLeft
        x: (root.width - width * scale) / 2
           + (root.screen && root.screen.slidingEffect ? root.screen.slidingEffect.x * scale : 0)
        y: (root.height - height * scale) / 2

        HeaderStrip {
            id: header
            objectName: "panelHeader"
            x: -root.sideBand
            y: -root.topBand
            width: parent.width + 2 * root.sideBand
            title: root.title
            leftItems: [
                Rectangle {
                    objectName: "backBtn"
                    width: 44; height: 44; radius: 22
                    color: backArea.pressed ? Theme.feltDeep : Theme.felt
                    border.color: Theme.gold
                    border.width: 2
                    Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; text: "‹"; color: Theme.gold; font.pixelSize: 30; font.bold: true }
                    Accessible.role: Accessible.Button
                    Accessible.name: "Back"
                    activeFocusOnTab: true
                    Accessible.onPressAction: root.backClicked()
                    Keys.onReturnPressed: root.backClicked()
                    Keys.onSpacePressed: root.backClicked()
                    FocusRing {}
                    MouseArea { id: backArea; anchors.fill: parent; onClicked: root.backClicked() }
                }
            ]
        }
        Item {
            id: body
            y: header.height
            width: stage.width
            height: stage.height - header.height
        }
    }
}
