// The fortune wheel: the disc of prize slices under a pointer at its top, the
// countdown or invitation, Spin, and the prize panel after a landing.
// Draws FortuneWheel.
import QtQuick
import QtQuick.Shapes
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    readonly property real unit: Math.min(width / 1280, height / 720)

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.75)
        MouseArea { anchors.fill: parent }
    }

    Item {
        id: stage
        width: 1280; height: 720
        scale: root.unit * (root.screen && root.screen.panelEffect ? root.screen.panelEffect.scale : 1)
        x: (root.width - width) / 2
        y: (root.height - height) / 2

        Rectangle {
            // The wheel's own table: felt inside a gold rim.
            x: 80; y: 40
            width: 1120; height: 640
            radius: 28
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.feltLight }
                GradientStop { position: 1.0; color: Theme.feltDeep }
            }
            border.color: Theme.gold
            border.width: 4
        }

        Item {
            id: wheel
            width: 480; height: 480
            x: 190; y: 120
            Rectangle {
                anchors.fill: parent
                anchors.margins: -14
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: "#ffe28a" }
                    GradientStop { position: 1; color: Theme.goldDeep }
                }
                border.color: "#6b4806"
                border.width: 3
            }
            Item {
                id: disc
                objectName: "Wheel"
                anchors.fill: parent
                rotation: root.screen ? root.screen.angle : 0
                Repeater {
                    model: root.screen ? root.screen.slices : []
                    Item {
                        required property var modelData
                        anchors.fill: parent
                        Shape {
                            anchors.fill: parent
                            antialiasing: true
                            layer.enabled: true
                            layer.samples: 4
                            ShapePath {
                                fillColor: modelData.SliceColor
                                strokeColor: "#fffaf0"
                                strokeWidth: 2
                                startX: 240; startY: 240
                                PathAngleArc {
                                    centerX: 240; centerY: 240
                                    radiusX: 240; radiusY: 240
                                    startAngle: modelData.ZAngle - 90
                                    sweepAngle: modelData.sweep
                                    moveToStart: false
                                }
                                PathLine { x: 240; y: 240 }
                            }
                        }
                        Item {
                            anchors.fill: parent
                            rotation: modelData.ZAngle + modelData.sweep / 2
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 36
                                text: modelData.Prizetext
                                color: "white"
                                font.family: Theme.family
                                font.pixelSize: 28
                                font.bold: true
                                style: Text.Outline
                                styleColor: "#3a2308"
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 72
                                text: "●"
                                color: "#ffe28a"
                                font.pixelSize: 22
                            }
                        }
                    }
                }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 90; height: 90; radius: 45
                color: Theme.felt
                border.color: Theme.gold
                border.width: 4
                Text { anchors.centerIn: parent; text: "★"; color: Theme.gold; font.pixelSize: 40 }
            }
            // The pointer at the zero mark.
            Shape {
                x: wheel.width / 2 - 22; y: -30
                width: 44; height: 54
                ShapePath {
                    fillColor: Theme.ruby
                    strokeColor: "white"
                    strokeWidth: 3
                    startX: 0; startY: 0
                    PathLine { x: 44; y: 0 }
                    PathLine { x: 22; y: 54 }
                    PathLine { x: 0; y: 0 }
                }
            }
        }

        Column {
            x: 720; y: 150
            width: 420
            spacing: Theme.gapLarge
            Text {
                text: qsTr("Fortune Wheel")
                color: Theme.gold
                font.family: Theme.family
                font.pixelSize: Theme.display
                font.bold: true
                style: Text.Raised
                styleColor: "black"
            }
            Text {
                objectName: "TimerText"
                width: parent.width
                wrapMode: Text.Wrap
                text: root.screen ? root.screen.TimerText : ""
                color: Theme.textOnFelt
                font.family: Theme.family
                font.pixelSize: Theme.title
                font.bold: true
            }
            Text {
                objectName: "noticeText"
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.Wrap
                text: root.screen ? root.screen.noticeText : ""
                color: Theme.gold
                font.family: Theme.family
                font.pixelSize: Theme.body + 2
                font.bold: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTr("One free spin every few hours. The coins go straight to your wallet.")
                color: Theme.textOnFeltSoft
                font.family: Theme.family
                font.pixelSize: Theme.body
            }
            PrimaryButton {
                objectName: "SpinBtn"
                width: 300
                enabled: root.screen ? root.screen.spinEnabled : false
                text: root.screen && root.screen.spinning ? qsTr("Spinning…") : qsTr("Spin")
                onClicked: root.screen.SpinWheel()
            }
            PrimaryButton {
                objectName: "CloseBtn"
                visible: root.screen ? root.screen.closeVisible : true
                width: 300
                kind: "secondary"
                text: qsTr("Close")
                onClicked: root.screen.DisableFortuneWheelPanelPanelView()
            }
        }

        Rectangle {
            objectName: "PrizePanel"
            visible: root.screen ? root.screen.prizePanelShown : false
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.55)
            MouseArea { anchors.fill: parent }
            Panel {
                anchors.centerIn: parent
                width: 460; height: 300
                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gapLarge
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("You won"); color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Theme.heading }
                    Text {
                        objectName: "Prizetext"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("%1 coins").arg(root.screen ? root.screen.Prizetext : "")
                        color: Theme.ink
                        font.family: Theme.family
                        font.pixelSize: Theme.display
                        font.bold: true
                    }
                    PrimaryButton { objectName: "OKBtn"; anchors.horizontalCenter: parent.horizontalCenter; width: 220; text: qsTr("OK"); onClicked: root.screen.OkBtnClick() }
                }
            }
        }
    }
}
