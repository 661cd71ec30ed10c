// The tournament list: one card per tournament with its title, entry, start, state,
// the joined count with its fill bar, and Register. Draws TournamentView.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("Tournaments")
    onBackClicked: root.screen.backButton()

    Text {
        objectName: "noTournaments"
        visible: root.screen ? root.screen.tournamentHolderParent.length === 0 : false
        anchors.centerIn: parent
        text: qsTr("No tournaments right now. Check back soon.")
        color: Theme.textOnFelt
        font.family: Theme.family
        font.pixelSize: Stage.px(Theme.heading)
    }
    ListView {
        id: list
        objectName: "tournamentHolderParent"
        x: root.portrait ? 20 : 100; y: 24
        width: root.bodyWidth - 2 * x; height: parent.height - 48
        clip: true
        spacing: 14
        model: root.screen ? root.screen.tournamentHolderParent : []
        delegate: Rectangle {
            required property QtObject modelData
            required property int index
            objectName: "tournamentHolder" + index
            width: list.width; height: root.portrait ? 196 : 112
            radius: Theme.radius
            color: Theme.paper
            border.color: modelData.registerButton ? Theme.goldDeep : Theme.paperEdge
            border.width: modelData.registerButton ? 2 : 1
            Rectangle {
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                width: 64; height: 64; radius: 32
                gradient: Gradient {
                    GradientStop { position: 0; color: "#ffe28a" }
                    GradientStop { position: 1; color: Theme.goldDeep }
                }
                Text { anchors.centerIn: parent; text: "♛"; color: "#6b4806"; font.pixelSize: Stage.px(34) }
            }
            Column {
                x: 100
                y: root.portrait ? 12 : (parent.height - height) / 2
                width: root.portrait ? parent.width - x - 20 : 470
                spacing: 4
                Text { objectName: "tournamentTitle"; width: parent.width; elide: Text.ElideRight; text: modelData.tournamentTitle; color: Theme.ink; font.family: Theme.family; font.pixelSize: Stage.px(Theme.heading); font.bold: true }
                Text { width: parent.width; wrapMode: Text.Wrap; text: [modelData.startsText, qsTranslate("Texts", modelData.stateText)].filter(function (t) { return t.length > 0 }).join("  ·  "); color: Theme.inkSoft; font.family: Theme.family; font.pixelSize: Stage.px(Theme.caption + 1) }
                Text { objectName: "entryFeeValue"; text: modelData.entryFeeValue; color: "#2e7d32"; font.family: Theme.family; font.pixelSize: Stage.px(Theme.body + 1); font.bold: true }
            }
            Column {
                x: root.portrait ? 100 : 600
                y: root.portrait ? parent.height - height - 16 : (parent.height - height) / 2
                width: 220
                spacing: 6
                Text { objectName: "tournamentJoinedPlayersCount"; text: qsTr("%1 players").arg(modelData.tournamentJoinedPlayersCount); color: Theme.ink; font.family: Theme.family; font.pixelSize: Stage.px(Theme.body); font.bold: true }
                Rectangle {
                    objectName: "playersFilledDetailsIntoTournament"
                    width: parent.width; height: 12; radius: 6
                    color: "#eadfc6"
                    Rectangle {
                        width: parent.width * modelData.playersFilledDetailsIntoTournament
                        height: parent.height; radius: 6
                        color: Theme.feltLight
                    }
                }
            }
            PrimaryButton {
                objectName: "registerButton"
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.bottom: root.portrait ? parent.bottom : undefined
                anchors.bottomMargin: 12
                anchors.verticalCenter: root.portrait ? undefined : parent.verticalCenter
                width: 190
                enabled: modelData.registerButton
                text: modelData.registerText
                onClicked: modelData.registerBtn()
            }
        }
    }
}
