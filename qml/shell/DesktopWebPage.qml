// The in-app web page on desktop: the web engine's view. Finished and failed loads,
// the page's "close" message (a navigation to rummy-app://close) and certificate
// questions go to CommonWebView. Loaded by CommonWebView.qml while a page is open.
import QtQuick
import QtWebEngine

Item {
    id: root
    property QtObject screen: null

    Loader {
        anchors.fill: parent
        active: root.screen !== null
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
