// The in-app web page: a title strip with Back over the platform's web view,
// which exists only while a page is open. Finished pages, the back key and the
// page's "close" message (a navigation to rummy-app://close) go to CommonWebView.
import QtQuick
import QtWebEngine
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
            title: root.screen ? root.screen.titleText : ""
            leftItems: [
                Rectangle {
                    objectName: "webBackBtn"
                    width: 44; height: 44; radius: 22
                    color: Theme.felt
                    border.color: Theme.gold; border.width: 2
                    Accessible.role: Accessible.Button
                    Accessible.name: "Back"
                    Text { anchors.centerIn: parent; text: "‹"; color: Theme.gold; font.pixelSize: 30; font.bold: true }
                    MouseArea { anchors.fill: parent; onClicked: root.screen.backBtn() }
                }
            ]
        }
        Loader {
            anchors.top: strip.bottom
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            active: root.open
            sourceComponent: WebEngineView {
                id: web
                objectName: "webView"
                backgroundColor: "transparent"
                url: root.screen ? root.screen.url : ""
                onLoadingChanged: (info) => {
                    if (info.status === WebEngineView.LoadSucceededStatus)
                        root.screen.pageFinished(200, info.url)
                    else if (info.status === WebEngineView.LoadFailedStatus)
                        root.screen.pageFailed(info.errorDomain === WebEngineView.HttpStatusCodeDomain ? info.errorCode : 0,
                                               info.url, info.errorString)
                }
                onNavigationRequested: (request) => {
                    if (request.url.toString().startsWith("rummy-app:")) {
                        request.action = WebEngineNavigationRequest.IgnoreRequest
                        root.screen.pageMessage(request.url.toString().replace(/^rummy-app:\/*/, ""), web.url)
                    }
                }
                onCertificateError: (error) => {
                    if (root.screen.trustsCertificateOf(error.url))
                        error.acceptCertificate()
                    else
                        error.rejectCertificate()
                }
            }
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
                text: root.screen ? root.screen.errorText : ""
                color: Theme.ink
                font.family: Theme.family
                font.pixelSize: Theme.heading
            }
            PrimaryButton {
                objectName: "webErrorBack"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Back"
                onClicked: root.screen.backBtn()
            }
        }
    }
    Keys.onEscapePressed: if (root.screen) root.screen.backBtn()
    Keys.onBackPressed: if (root.screen) root.screen.backBtn()
}
