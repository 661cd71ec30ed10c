// One seat: avatar with its turn ring, name, amount, state mark and discard history.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject seat: null
    property QtObject pictures: null
    property int slot: 0
    readonly property bool shown: seat ? seat.visible : false
    implicitWidth: 150
    implicitHeight: 150
    visible: shown
    // A screen reader hears who sits here, their amount and whether they play now.
    Accessible.role: Accessible.StaticText
    Accessible.name: seat ? seat.spokenName : ""

    // The own turn pulses round the avatar, in the ring's colour: a few beats as it
    // comes (and as the extra time starts), then still, so a waiting table draws little.
    // The meld phase, everyone's at once, does not pulse.
    Rectangle {
        id: ownPulse
        anchors.centerIn: ring
        width: 108; height: 108; radius: 54
        color: "transparent"
        border.color: ring.color
        border.width: 4
        visible: root.seat ? root.seat.turnPulse : false
        SequentialAnimation on scale {
            id: pulse
            running: ownPulse.visible
            loops: 3
            NumberAnimation { from: 1; to: 1.14; duration: 650; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.14; to: 1; duration: 650; easing.type: Easing.InOutQuad }
        }
    }

    Connections {
        target: ring
        function onColorChanged() {
            if (ownPulse.visible)
                pulse.restart()
        }
    }

    // The two rings differ in look: initial time green, extra time amber.
    TurnRing {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 100
        height: 100
        visible: root.seat ? (root.seat.initialRingVisible || root.seat.extraRingVisible) : false
        fill: root.seat ? root.seat.ringFill : 1
        secondsLeft: root.seat ? root.seat.ringSecondsLeft : 0
        startedAtMs: root.seat ? root.seat.ringStartedAtMs : 0
        color: root.seat && root.seat.extraRingVisible ? "#ffb300" : "#66bb6a"
    }

    Rectangle {
        id: avatar
        anchors.centerIn: ring
        width: 80
        height: 80
        radius: 40
        // Until the picture arrives (or with none): the initial on a colour of the
        // player's own, so the seats tell apart.
        readonly property var tones: [["#5c6bc0", "#283593"], ["#26a69a", "#00695c"], ["#ef5350", "#b71c1c"],
                                      ["#ffa726", "#e65100"], ["#ab47bc", "#6a1b9a"], ["#66bb6a", "#2e7d32"]]
        readonly property var tone: {
            const name = root.seat ? root.seat.fullName : ""
            let h = 0
            for (let i = 0; i < name.length; ++i)
                h = (h * 31 + name.charCodeAt(i)) % 997
            return tones[h % tones.length]
        }
        gradient: Gradient {
            GradientStop { position: 0; color: avatar.tone[0] }
            GradientStop { position: 1; color: avatar.tone[1] }
        }
        border.color: "#e8eaf6"
        border.width: 3
        Text {
            anchors.centerIn: parent
            visible: avatarPicture.status !== Image.Ready || avatarPicture.paintedWidth < 16
            text: root.seat && root.seat.playerName.length > 0 ? root.seat.playerName.charAt(0).toUpperCase() : ""
            color: "white"
            font.pixelSize: 36
            font.bold: true
        }
        // The player's chosen avatar, over the initial once it has arrived.
        Image {
            id: avatarPicture
            objectName: "seatAvatar" + root.slot
            // The round picture just inside the frame's rim.
            anchors.fill: parent
            anchors.margins: 3
            fillMode: Image.PreserveAspectCrop
            sourceSize: Qt.size(128, 128) // sharp up to a 2400 × 1080 window
            source: root.pictures && root.seat && root.seat.avatarAddress.length > 0
                    ? root.pictures.source(root.seat.avatarAddress) + "&v=" + root.pictures.revision : ""
            Accessible.role: Accessible.Graphic
            Accessible.name: root.seat ? qsTr("Avatar of %1").arg(root.seat.fullName) : ""
        }
    }

    // The seconds left on the running ring, on its rim.
    Rectangle {
        objectName: "ringSeconds" + root.slot
        visible: ring.visible && secondsText.text.length > 0
        Accessible.role: Accessible.Clock
        Accessible.name: qsTr("%1 seconds left").arg(secondsText.text)
        anchors.horizontalCenter: ring.horizontalCenter
        anchors.verticalCenter: ring.bottom
        anchors.verticalCenterOffset: -10
        z: 1
        width: Math.max(30, secondsText.implicitWidth + 12)
        height: Math.max(22, secondsText.implicitHeight + 2)
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.75)
        border.color: ring.color
        border.width: 2
        Text {
            id: secondsText
            anchors.centerIn: parent
            text: root.seat ? root.seat.ringSeconds : ""
            color: "white"
            font.pixelSize: Stage.px(13)
            font.bold: true
        }
    }

    Rectangle {
        id: statusBox
        visible: root.seat ? root.seat.statusBoxVisible : false
        // On the avatar's rim, so the letter stays readable.
        anchors.horizontalCenter: avatar.horizontalCenter
        anchors.verticalCenter: avatar.top
        z: 1
        width: statusText.implicitWidth + 16
        height: Math.max(26, statusText.implicitHeight + 4)
        radius: 6
        color: Qt.rgba(0.72, 0.11, 0.11, 0.92)
        Text {
            id: statusText
            anchors.centerIn: parent
            text: qsTranslate("Texts", root.seat ? root.seat.statusText : "")
            color: "white"
            font.pixelSize: Stage.px(14)
            font.bold: true
        }
    }

    Rectangle {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: ring.bottom
        anchors.topMargin: -6
        width: 140
        height: Math.max(48, plateLines.implicitHeight + 8)
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.62)
        border.color: Qt.rgba(1, 1, 1, 0.25)
        Column {
            id: plateLines
            anchors.centerIn: parent
            spacing: 1
            Text {
                objectName: "seatName" + root.slot
                anchors.horizontalCenter: parent.horizontalCenter
                // The whole name, cut only where the plate has no room for it.
                width: Math.min(implicitWidth, plate.width - 12)
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                text: root.seat ? root.seat.fullName : ""
                color: "white"
                font.pixelSize: Stage.px(16)
                font.bold: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                Rectangle {
                    width: Math.max(14, coin.implicitHeight)
                    height: width
                    radius: width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    color: root.seat && root.seat.moneyIcon ? "#43a047" : "#fbc02d"
                    Text {
                        id: coin
                        anchors.centerIn: parent
                        text: root.seat && root.seat.moneyIcon ? "\u20B9" : "c"
                        font.pixelSize: Stage.px(10)
                        font.bold: true
                        color: "#1b1b1b"
                    }
                }
                Text {
                    text: root.seat ? root.seat.playerPoint : ""
                    color: "#ffe082"
                    font.pixelSize: Stage.px(14)
                }
            }
        }
    }

    // Discard history: the button, a small fanned discard pile, and the open row of
    // discarded cards.
    Rectangle {
        id: historyButton
        objectName: "discardHistoryBtn" + root.slot
        anchors.left: plate.right
        anchors.leftMargin: -14
        anchors.bottom: plate.top
        width: 32
        height: 32
        radius: 16
        color: "#37474f"
        border.color: "#cfd8dc"
        Accessible.role: Accessible.Button
        Accessible.name: root.seat ? root.seat.discardsName : ""
        Accessible.onPressAction: if (root.seat) root.seat.ShowPlayerDicardsHistory()
        activeFocusOnTab: true
        Keys.onReturnPressed: if (root.seat) root.seat.ShowPlayerDicardsHistory()
        Keys.onSpacePressed: if (root.seat) root.seat.ShowPlayerDicardsHistory()
        FocusRing {}
        Repeater {
            model: 3
            Rectangle {
                required property int index
                x: 8 + index * 3
                y: 7 + (2 - index)
                width: 11
                height: 15
                radius: 2
                rotation: (index - 1) * 14
                color: index === 2 ? "#fafafa" : "#b0bec5"
                border.color: "#263238"
                border.width: 1
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: if (root.seat) root.seat.ShowPlayerDicardsHistory()
        }
    }
    Rectangle {
        visible: root.seat ? root.seat.discardHistoryOpen : false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: ring.top
        width: Math.max(60, historyRow.implicitWidth + 12)
        height: 60
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.7)
        Row {
            id: historyRow
            anchors.centerIn: parent
            spacing: -18
            Repeater {
                model: root.seat ? root.seat.discardFaces : []
                Card { required property string modelData; face: modelData; width: 36; height: 50 }
            }
        }
    }
}
