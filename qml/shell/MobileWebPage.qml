// The in-app web page on phones: the system's own web view. It has no hook before a
// navigation, so the page's "close" message (rummy-app://close) is caught when its
// load starts and the load is stopped there. Certificates are the system's to judge.
// Loaded by CommonWebView.qml while a page is open.
import QtQuick
import QtWebView

Item {
    id: root
    property QtObject screen: null

    Loader {
        anchors.fill: parent
        active: root.screen !== null
        sourceComponent: WebView {
            id: web
            objectName: "webView"
            url: root.screen ? root.screen.url : ""
            onLoadingChanged: (request) => {
                const address = request.url.toString()
                if (address.startsWith("rummy-app:")) {
                    web.stop()
                    root.screen.pageMessage(address.replace(/^rummy-app:\/*/, ""), web.url)
                } else if (request.status === WebView.LoadSucceededStatus) {
                    root.screen.pageFinished(200, request.url)
                } else if (request.status === WebView.LoadFailedStatus) {
                    root.screen.pageFailed(0, request.url, request.errorString)
                }
            }
        }
    }
}
