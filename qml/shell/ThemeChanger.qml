// The table theme panel: the theme in use beside the one on offer, each shown as
// a little table with its card back, and Select. Draws ThemeChanger.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null

    component Preview: Column {
        property var look: ({})
        property string caption: ""
        property string label: ""
        spacing: 8
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: parent.label; color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Theme.caption; font.bold: true }
        Rectangle {
            width: 220; height: 140; radius: 70
            color: "#6d4c41"
            border.color: "#a1887f"
            border.width: 3
            Rectangle {
                anchors.fill: parent
                anchors.margins: 10
                radius: height / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: look.top || "#2e7d32" }
                    GradientStop { position: 1; color: look.bottom || "#124116" }
                }
            }
            CardImage {
                anchors.centerIn: parent
                width: 50; height: 70
                source: look.back ? "qrc:/rummy/cards/" + look.back + ".svg" : ""
            }
        }
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: qsTranslate("Texts", parent.caption); color: Theme.ink; font.family: Theme.family; font.pixelSize: Theme.body; font.bold: true }
    }

    Dialog {
        id: dialog
        anchors.fill: parent
        title: qsTr("Table theme")
        closeObjectName: "themeCloseBtn"
        closeOnScrim: true
        preferredWidth: 600
        stageScale: Theme.dialogScale(width, height)
        effectScale: root.screen && root.screen.panelEffect ? root.screen.panelEffect.scale : 1
        onClosed: root.screen.closeBtn()

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40
            Preview { objectName: "CurrentTheme"; label: qsTr("IN USE"); look: root.screen ? root.screen.currentLook : ({}); caption: root.screen ? root.screen.currentName : "" }
            Preview { objectName: "SelectTheme"; label: qsTr("ON OFFER"); look: root.screen ? root.screen.selectLook : ({}); caption: root.screen ? root.screen.selectName : "" }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.paperEdge }
        Text { text: qsTr("Cards"); color: Theme.ink; font.family: Theme.family; font.pixelSize: Theme.heading; font.bold: true }
        Row {
            width: parent.width
            spacing: Theme.gapLarge
            Column {
                width: parent.width - deckSample.width - Theme.gapLarge
                spacing: Theme.gap
                Repeater {
                    model: [
                        { name: "fourColourToggle", text: qsTr("Four-colour deck"), detail: qsTr("Diamonds blue, clubs green"), key: "fourColourDeck" },
                        { name: "largeIndexToggle", text: qsTr("Large card corners"), detail: qsTr("Bigger rank and suit in the corner"), key: "largeIndex" }
                    ]
                    Item {
                        required property var modelData
                        width: parent.width; height: 52
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            Text { text: modelData.text; color: Theme.ink; font.family: Theme.family; font.pixelSize: Theme.body; font.bold: true }
                            Text { text: modelData.detail; color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Theme.caption }
                        }
                        AppToggle {
                            objectName: modelData.name
                            text: modelData.text
                            captionShown: false
                            onPaper: true
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            checked: root.screen ? root.screen[modelData.key] : false
                            onToggled: (on) => root.screen[modelData.key] = on
                        }
                    }
                }
            }
            Row {
                id: deckSample
                objectName: "deckSample"
                spacing: -18
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: ["SPADE_1", "HEART_12", "DIAMOND_10", "CLUB_7"]
                    CardImage {
                        required property string modelData
                        width: 58; height: 81
                        source: "qrc:/rummy/cards/" + (root.screen ? root.screen.faceFolder : "") + modelData + ".svg"
                    }
                }
            }
        }
        buttons: PrimaryButton { objectName: "SelectThemeButton"; width: 200; text: qsTr("Select"); onClicked: root.screen.OnSelectTheme() }
    }
}
