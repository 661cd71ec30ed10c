// The window's root: every registered screen in its host (its view is made
// the first time it shows and kept), then the upgrade pop-ups, the loader and
// the alert over everything. Enter accepts the alert, Escape backs out of it.
// The input rule is the manager's: only the host of the screen that takes input
// is enabled (taps, keys and focus), a covered screen is not drawn, and while the
// alert, the loader or an upgrade pop-up is up the root holds the focus. A screen
// that shows gives the focus to its first text field; so does one whose focus
// has fallen back on itself (the focused field went away).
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

    // The landscape screens lay out for this window.
    Binding { target: Stage; property: "windowWidth"; value: root.width }
    Binding { target: Stage; property: "windowHeight"; value: root.height }

    // The first visible, enabled, editable text field under `item`, in reading order.
    function firstField(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible || !child.enabled)
                continue
            if (typeof child.cursorPosition === "number" && child.readOnly === false)
                return child
            const found = root.firstField(child)
            if (found)
                return found
        }
        return null
    }

    function holdFocusWhenNoScreenHasIt() {
        const top = root.manager ? root.manager.topScreen : null
        if (!top || !top.takesInput)
            root.forceActiveFocus()
    }
    Connections {
        target: root.manager
        function onInputOwnerChanged() { Qt.callLater(root.holdFocusWhenNoScreenHasIt) }
    }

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
        delegate: FocusScope {
            id: host
            required property QtObject modelData
            // Shown since it last had the input: its first field takes the focus.
            property bool fresh: false
            objectName: "screen-" + modelData.name
            anchors.fill: parent
            visible: modelData.showing && !modelData.covered
            enabled: modelData.takesInput

            function takeFocus() {
                if (!host.modelData.takesInput || !host.visible)
                    return
                const field = host.fresh ? root.firstField(host) : null
                host.fresh = false
                if (field)
                    field.forceActiveFocus()
                else
                    host.forceActiveFocus()
            }
            Connections {
                target: host.modelData
                function onShowingChanged() { if (host.modelData.showing) host.fresh = true }
                function onInputChanged() { if (host.modelData.takesInput) Qt.callLater(host.takeFocus) }
            }
            Connections {
                target: host.Window.window
                enabled: host.modelData.takesInput
                function onActiveFocusItemChanged() {
                    const focused = host.Window.window.activeFocusItem
                    if (focused === host || focused === view || (view.item && focused === view.item)) {
                        host.fresh = true
                        Qt.callLater(host.takeFocus)
                    }
                }
            }
            Loader {
                id: view
                anchors.fill: parent
                focus: true
                active: host.modelData.viewCreated
                source: host.modelData.view
                onLoaded: {
                    item.screen = host.modelData
                    host.modelData.opaque = item.opaque === true
                }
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
