// Play time: today's time at the tables, the break reminder's interval and the
// daily limit. Draws PlayTimePanel.
import QtQuick
import Rummy.Common

PanelPage {
    id: root
    title: qsTr("Play Time")
    onBackClicked: root.screen.backBtn()
    readonly property QtObject care: root.screen ? root.screen.playTime : null

    component Choice: Row {
        id: choice
        property var options: []
        property int current: 0
        property string namePrefix: ""
        signal chosen(int minutes)
        spacing: 10
        Repeater {
            model: choice.options
            Rectangle {
                required property var modelData
                readonly property bool on: modelData.minutes === choice.current
                objectName: choice.namePrefix + modelData.minutes
                width: 120; height: 46; radius: 23
                color: on ? Theme.gold : "white"
                border.color: on ? Theme.goldDeep : Theme.paperEdge
                border.width: 2
                Text { anchors.centerIn: parent; text: qsTranslate("Texts", modelData.label); color: Theme.ink; font.family: Theme.family; font.pixelSize: Stage.px(Theme.body); font.bold: parent.on }
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.label
                activeFocusOnTab: true
                Accessible.onPressAction: choice.chosen(modelData.minutes)
                Keys.onReturnPressed: choice.chosen(modelData.minutes)
                Keys.onSpacePressed: choice.chosen(modelData.minutes)
                FocusRing {}
                MouseArea { anchors.fill: parent; onClicked: choice.chosen(modelData.minutes) }
            }
        }
    }

    Panel {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(24, (parent.height - height) / 2)
        width: Math.min(760, root.bodyWidth - 40); height: column.implicitHeight + 2 * padding
        Column {
            id: column
            width: parent.width
            spacing: Theme.gapLarge
            Row {
                spacing: 18
                Rectangle {
                    width: 72; height: 72; radius: 36
                    color: Theme.felt
                    border.color: Theme.gold
                    border.width: 2
                    Text { anchors.centerIn: parent; text: "◷"; color: Theme.gold; font.pixelSize: Stage.px(38) }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    SectionTitle { text: qsTr("Played today") }
                    Text {
                        objectName: "todayText"
                        text: root.care ? root.care.todayText : ""
                        color: Theme.ink
                        font.family: Theme.family
                        font.pixelSize: Stage.px(Theme.display - 8)
                        font.bold: true
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.paperEdge }
            SectionTitle { text: qsTr("Remind me to take a break every") }
            Choice {
                namePrefix: "reminder"
                options: root.care ? root.care.reminderChoices : []
                current: root.care ? root.care.reminderMinutes : 60
                onChosen: (minutes) => root.screen.chooseReminder(minutes)
            }
            SectionTitle { text: qsTr("Daily limit") }
            Choice {
                namePrefix: "limit"
                options: root.care ? root.care.limitChoices : []
                current: root.care ? root.care.dailyLimitMinutes : 0
                onChosen: (minutes) => root.screen.chooseDailyLimit(minutes)
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: root.care && root.care.limitReached
                      ? qsTr("Today's limit is reached: new tables open again tomorrow. A game you are in plays on.")
                      : qsTr("Reminders come between deals, never during your turn. With a limit set, no new table starts once it is reached.")
                color: root.care && root.care.limitReached ? Theme.rubyDeep : Theme.inkSoft
                font.family: Theme.family
                font.pixelSize: Stage.px(Theme.body)
            }
        }
    }
}
