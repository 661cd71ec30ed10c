// Over the game room while a recorded game plays back: the "Replay" banner, and
// the only controls that answer (Back, step back and forward, play and pause, the
// next turn and deal, the speed and a slider over the game's turns). Every other
// tap on the room falls on the blocker under them. Draws GameReplay.
import QtQuick
import QtQuick.Controls
import Rummy.Common

Item {
    id: root
    property QtObject replay: null
    property real unit: 1
    visible: replay ? replay.open : false

    // Cards, seats, result panels and the table's buttons take no taps in a replay.
    MouseArea {
        objectName: "replayBlocker"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        id: banner
        objectName: "replayBanner"
        x: 20 * root.unit
        y: 62 * root.unit
        width: bannerText.implicitWidth + 36 * root.unit
        height: 40 * root.unit
        radius: height / 2
        color: Theme.ruby
        border.color: Theme.gold
        border.width: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: bannerText.text
        Text {
            id: bannerText
            anchors.centerIn: parent
            text: qsTr("Replay")
            color: "white"
            font.family: Theme.family
            font.pixelSize: Math.max(12, 22 * root.unit)
            font.bold: true
        }
    }

    component Control: Rectangle {
        id: control
        property string label: ""
        property string spoken: label
        property bool selected: false
        signal pressed()
        width: Math.max(46 * root.unit, controlText.implicitWidth + 18 * root.unit)
        height: 40 * root.unit
        radius: 10 * root.unit
        color: controlArea.pressed ? Theme.feltDeep : selected ? Theme.goldDeep : Theme.felt
        border.color: activeFocus ? Theme.gold : Theme.feltLight
        border.width: activeFocus ? 3 : 1
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: spoken
        Accessible.onPressAction: control.pressed()
        Keys.onReturnPressed: control.pressed()
        Keys.onSpacePressed: control.pressed()
        Text {
            id: controlText
            anchors.centerIn: parent
            text: control.label
            color: Theme.textOnFelt
            font.family: Theme.family
            font.pixelSize: Math.max(11, 15 * root.unit)
            font.bold: true
        }
        MouseArea {
            id: controlArea
            anchors.fill: parent
            onClicked: control.pressed()
        }
    }

    Text {
        objectName: "replayTurn"
        anchors.left: banner.right
        anchors.leftMargin: 12 * root.unit
        anchors.verticalCenter: banner.verticalCenter
        text: root.replay ? qsTr("Turn %1 of %2").arg(root.replay.turn + 1).arg(root.replay.turnCount) : ""
        color: Theme.textOnFelt
        style: Text.Outline
        styleColor: "#1b0f0b"
        font.family: Theme.family
        font.pixelSize: Math.max(11, 17 * root.unit)
        font.bold: true
    }

    // Over the table header's buttons, which answer nothing in a replay; the
    // table, the hand and its labels stay in sight.
    Rectangle {
        id: bar
        objectName: "replayBar"
        anchors.right: parent.right
        anchors.rightMargin: 4 * root.unit
        anchors.top: parent.top
        anchors.topMargin: 4 * root.unit
        width: Math.min(parent.width - 8 * root.unit, row.implicitWidth + 16 * root.unit)
        height: 50 * root.unit
        radius: 14 * root.unit
        color: "#1e1005"
        border.color: Theme.goldDeep

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6 * root.unit
            Control {
                objectName: "replayBack"
                label: qsTr("Back")
                onPressed: root.replay.back()
            }
            Control {
                objectName: "replayStepBack"
                label: "◀"
                spoken: qsTr("One event back")
                onPressed: root.replay.stepBack()
            }
            Control {
                objectName: "replayPlay"
                label: root.replay && root.replay.playing ? "❚❚" : "▶"
                spoken: root.replay && root.replay.playing ? qsTr("Pause") : qsTr("Play")
                onPressed: root.replay.playing ? root.replay.pause() : root.replay.play()
            }
            Control {
                objectName: "replayStepForward"
                label: "▶❙"
                spoken: qsTr("One event forward")
                onPressed: root.replay.stepForward()
            }
            Control {
                objectName: "replayNextTurn"
                label: qsTr("Next turn")
                onPressed: root.replay.nextTurn()
            }
            Control {
                objectName: "replayNextDeal"
                label: qsTr("Next deal")
                onPressed: root.replay.nextDeal()
            }
            Control {
                objectName: "replaySpeed"
                label: "×" + (root.replay ? root.replay.speed : 1)
                spoken: qsTr("Speed %1 times").arg(root.replay ? root.replay.speed : 1)
                onPressed: root.replay.speed = root.replay.speed >= 4 ? 1 : root.replay.speed * 2
            }
            Slider {
                id: slider
                objectName: "replaySlider"
                anchors.verticalCenter: parent.verticalCenter
                width: 150 * root.unit
                from: 0
                to: root.replay ? Math.max(0, root.replay.turnCount - 1) : 0
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: root.replay ? root.replay.turn : 0
                Accessible.name: qsTr("Turn of the game")
                onMoved: root.replay.seekTurn(Math.round(value))
            }
        }
    }
}
