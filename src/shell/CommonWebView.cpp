#include "shell/CommonWebView.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"

#include "platform/http/QtHttpClient.h"

namespace rummy {

namespace {
bool isPaymentPage(const QString& title)
{
    return title == QLatin1String("Deposit") || title == QLatin1String("Purchase Coins");
}
} // namespace

CommonWebView::CommonWebView(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::commonWebView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/CommonWebView.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_sliding(new SlidingEffect(loop, QPointF(0, 720), QPointF(0, 0), this))
{
}

// The same rule as the web API's own requests.
bool CommonWebView::mayLoad(const QUrl& url) { return QtHttpClient::isAllowedAddress(url); }

bool CommonWebView::trustsCertificateOf(const QUrl& url)
{
    return url.scheme() == QLatin1String("https") && QtHttpClient::isLoopbackHost(url);
}

void CommonWebView::WebViewPanelViewEntryEffect(const QString& panelTitle, const QUrl& url)
{
    if (!mayLoad(url)) {
        qCWarning(lcShell) << "web page refused: only https pages load:" << url.toDisplayString(QUrl::RemoveQuery);
        m_ui.showAlert(QStringLiteral("This page cannot be opened."));
        return;
    }
    m_title = panelTitle;
    m_url = url;
    emit pageChanged();
    m_ui.showScreen(Screens::commonWebView);
    m_ui.showLoader(QStringLiteral("Loading"));
}

void CommonWebView::pageFinished(int httpStatus, const QUrl& address)
{
    if (m_url.isEmpty() || httpStatus != 200)
        return; // the loader stays; the player closes the page
    m_loaded = address;
    m_ui.hideLoader();
    const QString text = address.toString();
    if (text.contains(QLatin1String("payment_success")) || text.contains(QLatin1String("payment_failed")))
        DeactivatePanel();
}

void CommonWebView::pageMessage(const QString& path)
{
    if (path == QLatin1String("close"))
        DeactivatePanel();
}

void CommonWebView::DeactivatePanel()
{
    // Once per page: a back tap during the exit must not settle a payment twice.
    if (closing() || (m_url.isEmpty() && !showing()))
        return;
    if (isPaymentPage(m_title) && paymentClosed)
        paymentClosed();
    if (showing() && !closing())
        Close();
    CloseWebView();
}

void CommonWebView::CloseWebView()
{
    if (m_url.isEmpty())
        return;
    m_url.clear();
    emit pageChanged();
}

void CommonWebView::playEntry() { m_sliding->EntryEffect(); }

void CommonWebView::playExit() { m_sliding->ExitEffect(); }

} // namespace rummy
