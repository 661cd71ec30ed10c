// The offer of a newer app version. Draws UpgradPopUp.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject popUp: null
    visible: popUp ? popUp.showing : false

    Rectangle { anchors.fill: parent; color: root.popUp ? root.popUp.fadingColorEffect.color : "transparent" }

    Dialog {
        id: dialog
        anchors.fill: parent
        scrimShown: false
        title: qsTr("A new version is ready")
        closeObjectName: "upgradeClose"
        preferredWidth: 440
        stageScale: Theme.dialogScale(width, height)
        effectScale: root.popUp ? root.popUp.PanelScaling.scale : 0
        onClosed: root.popUp.DisableUpgradepanelView()

        Text {
            objectName: "upgradeVersion"
            width: dialog.innerWidth
            wrapMode: Text.Wrap
            text: root.popUp ? root.popUp.Versiontext : ""
            color: Theme.inkSoft
            font.family: Theme.family
            font.pixelSize: Theme.body
        }
        buttons: PrimaryButton {
            objectName: "upgradeNow"
            text: qsTr("Upgrade now")
            onClicked: root.popUp.OnUpgradeNow()
        }
    }
}
