// The in-app web page: a title strip with Back over the platform's web view
// (DesktopWebPage or MobileWebPage), which exists only while a page is open. Finished pages, the back key and the
// page's "close" message (a navigation to rummy-app://close) go to CommonWebView.
import QtQuick
import Rummy.Common

Item {
    id: root
    property QtObject screen: null
    readonly property real unit: Math.min(width / 1280, height / 720)
    readonly property bool open: screen ? screen.url.toString().length > 0 : false

    Item {
        id: sheet
        width: root.width; height: root.height
        y: root.screen && root.screen.slidingEffect ? root.screen.slidingEffect.y * root.unit : 0

        Rectangle { anchors.fill: parent; color: Theme.paper }
        HeaderStrip {
            id: strip
            width: parent.width
            height: 64 * Math.max(0.75, root.unit)
            title: qsTranslate("Texts", root.screen ? root.screen.titleText : "")
            leftItems: [
                Rectangle {
                    objectName: "webBackBtn"
                    width: 44; height: 44; radius: 22
                    color: Theme.felt
                    border.color: Theme.gold; border.width: 2
                    Accessible.role: Accessible.Button
                    Accessible.name: "Back"
                    activeFocusOnTab: true
                    Accessible.onPressAction: root.screen.backBtn()
                    Keys.onReturnPressed: root.screen.backBtn()
                    Keys.onSpacePressed: root.screen.backBtn()
                    FocusRing {}
                    Text { anchors.centerIn: parent; text: "‹"; color: Theme.gold; font.pixelSize: 30; font.bold: true }
                    MouseArea { anchors.fill: parent; onClicked: root.screen.backBtn() }
                }
            ]
        }
        Loader {
            // The platform's web view: the web engine on desktop, the system's view on phones.
            anchors.top: strip.bottom
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            active: root.open
            source: Qt.platform.os === "android" ? "MobileWebPage.qml" : "DesktopWebPage.qml"
            onLoaded: item.screen = Qt.binding(() => root.screen)
        }
    }
    Rectangle {
        // Over the page: why it did not load; Back in the strip stays usable.
        objectName: "webError"
        visible: root.screen ? root.screen.errorText.length > 0 : false
        x: 0; y: strip.height + sheet.y
        width: root.width; height: root.height - strip.height
        color: Theme.paper
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 520)
            spacing: Theme.gapLarge
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "⚠"
                color: Theme.goldDeep
                font.pixelSize: 56
            }
            Text {
                objectName: "webErrorText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTranslate("Texts", root.screen ? root.screen.errorText : "")
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Theme.heading
            }
            PrimaryButton {
                objectName: "webErrorBack"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Back")
                onClicked: root.screen.backBtn()
            }
        }
    }
    Keys.onEscapePressed: if (root.screen) root.screen.backBtn()
    Keys.onBackPressed: if (root.screen) root.screen.backBtn()
}
