// The meld panel: four meld slots with their close buttons, the countdown and
// the submit button; merge buttons are drawn on the hand's slots.
import QtQuick
import Rummy.Common

Rectangle {
    id: panel
    property QtObject meld: null // MeldCards
    visible: meld ? meld.visible : false
    width: 900
    height: 210
    radius: 12
    color: "#e0102a18"
    border.color: "#80ffffff"

    Text {
        x: 16; y: 10
        text: meld ? meld.timerInfo : ""
        color: "white"
        font.pixelSize: Stage.px(18)
    }
    Row {
        x: 16; y: 44
        spacing: 14
        Repeater {
            model: meld ? meld.meldSlots : []
            delegate: Rectangle {
                id: meldSlot
                required property var modelData
                required property int index
                width: 200; height: 140
                radius: 8
                color: "#30ffffff"
                Row {
                    x: 8; y: 10
                    spacing: -45
                    Repeater {
                        model: meldSlot.modelData.sprites
                        delegate: CardImage {
                            required property string modelData
                            width: 70; height: 98
                            source: modelData
                        }
                    }
                }
                Rectangle {
                    width: 24; height: 24; radius: 12
                    color: "#b71c1c"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 4
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Take back this meld")
                    activeFocusOnTab: true
                    Accessible.onPressAction: { if (panel.meld) panel.meld.CloseOfMeldCard(meldSlot.index) }
                    Keys.onReturnPressed: { if (panel.meld) panel.meld.CloseOfMeldCard(meldSlot.index) }
                    Keys.onSpacePressed: { if (panel.meld) panel.meld.CloseOfMeldCard(meldSlot.index) }
                    FocusRing {}
                    Text { anchors.centerIn: parent; text: "x"; color: "white" }
                    MouseArea { anchors.fill: parent; onClicked: if (panel.meld) panel.meld.CloseOfMeldCard(meldSlot.index) }
                }
            }
        }
    }
    Rectangle {
        width: 110; height: 36; radius: 8
        color: "#2e7d32"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Submit")
        activeFocusOnTab: true
        Accessible.onPressAction: { if (panel.meld) panel.meld.SubmitMeldedCards() }
        Keys.onReturnPressed: { if (panel.meld) panel.meld.SubmitMeldedCards() }
        Keys.onSpacePressed: { if (panel.meld) panel.meld.SubmitMeldedCards() }
        FocusRing {}
        Text { anchors.centerIn: parent; text: qsTr("Submit"); color: "white"; font.pixelSize: Stage.px(16) }
        MouseArea { anchors.fill: parent; onClicked: if (panel.meld) panel.meld.SubmitMeldedCards() }
    }
}
