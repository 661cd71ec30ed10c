// The offer of a newer app version. Draws UpgradPopUp.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject popUp: null
    visible: popUp ? popUp.showing : false

    Rectangle { anchors.fill: parent; color: root.popUp ? root.popUp.fadingColorEffect.color : "transparent" }
    MouseArea { anchors.fill: parent }

    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 480)
        height: 300
        scale: root.popUp ? root.popUp.PanelScaling.scale : 0
        Column {
            anchors.fill: parent
            spacing: Theme.gapLarge
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "⬆"
                color: Theme.goldDeep
                font.pixelSize: 44
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "A new version is ready"
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Theme.title
                font.bold: true
            }
            Text {
                objectName: "upgradeVersion"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.popUp ? root.popUp.Versiontext : ""
                color: Theme.inkSoft
                font.family: Theme.family
                font.pixelSize: Theme.body
            }
            PrimaryButton {
                objectName: "upgradeNow"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Upgrade now"
                onClicked: root.popUp.OnUpgradeNow()
            }
        }
        Text {
            objectName: "upgradeClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -8
            text: "✕"
            color: Theme.inkSoft
            font.pixelSize: 26
            Accessible.role: Accessible.Button
            Accessible.name: "Close"
            activeFocusOnTab: true
            Keys.onReturnPressed: root.popUp.DisableUpgradepanelView()
            Keys.onSpacePressed: root.popUp.DisableUpgradepanelView()
            FocusRing {}
            Accessible.onPressAction: root.popUp.DisableUpgradepanelView()
            MouseArea { anchors.fill: parent; anchors.margins: -12; onClicked: root.popUp.DisableUpgradepanelView() }
        }
    }
}
