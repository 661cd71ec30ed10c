// A hand drawn from groups of face names (one inner list per slot), for scenes
// that have no live hand behind them; the hand's own row takes this place in play.
import QtQuick

Row {
    id: root
    property var groups: []
    property int selectedIndex: -1
    spacing: 24
    Repeater {
        model: root.groups
        Row {
            id: group
            required property var modelData
            required property int index
            spacing: -38
            Repeater {
                model: group.modelData
                Card {
                    required property string modelData
                    face: modelData
                    width: 84
                    height: 118
                }
            }
        }
    }
}
