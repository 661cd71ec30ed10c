// A balance in the lobby's header: a coin, the amount and its caption.
import QtQuick
import Rummy.Common

Rectangle {
    id: pill
    property string coin: "●"
    property color coinColor: Theme.gold
    property string amount: ""
    property string caption: ""
    property real captionSize: 11
    property alias amountObjectName: amountText.objectName
    default property alias extra: extraSlot.data
    property bool tappable: false
    signal clicked()
    height: 52
    width: row.implicitWidth + 28
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.35)
    border.color: Theme.goldDeep
    border.width: 2
    Accessible.role: pill.tappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: pill.caption.length > 0 ? pill.caption + ", " + pill.amount : pill.amount
    activeFocusOnTab: pill.tappable
    Accessible.onPressAction: { if (pill.tappable) pill.clicked() }
    Keys.onReturnPressed: { if (pill.tappable) pill.clicked() }
    Keys.onSpacePressed: { if (pill.tappable) pill.clicked() }
    FocusRing { shown: pill.tappable && pill.activeFocus }
    MouseArea { anchors.fill: parent; enabled: pill.tappable; onClicked: pill.clicked() }
    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        x: 8
        spacing: 10
        Rectangle {
            width: 36; height: 36; radius: 18
            anchors.verticalCenter: parent.verticalCenter
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(pill.coinColor, 1.3) }
                GradientStop { position: 1; color: Qt.darker(pill.coinColor, 1.4) }
            }
            Text { anchors.centerIn: parent; text: pill.coin; color: Theme.ink; font.family: Theme.family; font.pixelSize: 18; font.bold: true }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                id: amountText
                text: pill.amount
                color: Theme.textOnFelt
                font.family: Theme.family
                font.pixelSize: Theme.heading
                font.bold: true
            }
            Text {
                text: pill.caption
                color: Theme.textOnFeltSoft
                font.family: Theme.family
                font.pixelSize: pill.captionSize
            }
        }
        Row { id: extraSlot; anchors.verticalCenter: parent.verticalCenter }
    }
}
