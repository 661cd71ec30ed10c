// The window's root: every registered screen in its host (its view is made
// the first time it shows and kept), then the upgrade pop-ups, the loader and
// the alert over everything. Enter accepts the alert, Escape backs out of it.
import QtQuick
import Rummy.Common

FeltBackground {
    id: root
    property QtObject manager: null // UIManager
    property QtObject audio: null   // AudioController
    property QtObject imagePicker: null // DialogImagePicker, when the gallery is this window's dialog
    width: 1280
    height: 720
    focus: true

    readonly property QtObject alert: manager ? manager.alertPopUp : null

    Keys.onPressed: (event) => {
        if (!root.alert || !root.alert.showing || root.alert.closing)
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            root.alert.OnAccept()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
            if (root.alert.rejectVisible) root.alert.OnReject(); else root.alert.OnAccept()
            event.accepted = true
        }
    }

    Repeater {
        model: root.manager ? root.manager.screens : []
        delegate: Item {
            id: host
            required property QtObject modelData
            objectName: "screen-" + modelData.name
            anchors.fill: parent
            visible: modelData.showing
            Loader {
                anchors.fill: parent
                active: host.modelData.viewCreated
                source: host.modelData.view
                onLoaded: item.screen = host.modelData
            }
        }
    }

    Repeater {
        model: root.manager ? root.manager.upgradePopUps : []
        delegate: UpgradePopUp {
            required property QtObject modelData
            anchors.fill: parent
            popUp: modelData
        }
    }

    // The gallery and the overlays are made the first time they are wanted, then kept.
    LazyLoader {
        wanted: root.imagePicker ? root.imagePicker.open : false
        source: "PictureDialog.qml"
        onLoaded: item.picker = root.imagePicker
    }

    LazyLoader {
        anchors.fill: parent
        wanted: root.manager ? root.manager.loader.showing : false
        sourceComponent: LoaderOverlay { loader: root.manager ? root.manager.loader : null }
    }

    LazyLoader {
        anchors.fill: parent
        wanted: root.alert ? root.alert.showing : false
        sourceComponent: AlertPopUp {
            objectName: "alertPopUp"
            alert: root.alert
        }
    }
}
