/*
 * Shows one web page in a sliding screen and decides what may load and what may close it.
 * WebViewPanelViewEntryEffect checks the address, keeps it in m_url and raises the screen; the
 * page's progress then comes back through pageFinished, pageFailed and pageMessage. A result
 * address or a close message ends the page through DeactivatePanel only when it comes from the
 * opened origin. A non-empty m_url marks a page as open, and CloseWebView empties it.
 */
#include "shell/CommonWebView.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "platform/GraphicsSetup.h"

#include "platform/http/QtHttpClient.h"

#include <QCoreApplication>

namespace rummy {

namespace {
// Matches the exact titles callers pass in. Renaming one of them elsewhere without changing it
// here would stop paymentClosed from running for that page.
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

// Both conditions must hold: https on another host gives false, and so does plain http on a
// loopback host.
bool CommonWebView::trustsCertificateOf(const QUrl& url)
{
    return url.scheme() == QLatin1String("https") && QtHttpClient::isLoopbackHost(url);
}

void CommonWebView::WebViewPanelViewEntryEffect(const QString& panelTitle, const QUrl& url)
{
    if (!mayLoad(url)) {
        // The query is cut off so that its values do not reach the log.
        qCWarning(lcShell) << "web page refused: only https pages load:" << url.toDisplayString(QUrl::RemoveQuery);
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "This page cannot be opened.")));
        return;
    }
    GraphicsSetup::beforeFirstWebPage();
    m_title = panelTitle;
    m_url = url;
    m_error.clear();
    emit pageChanged();
    m_ui.showScreen(Screens::commonWebView);
    m_ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Loading")));
}

// Scheme, host and port must all agree, the host without regard to case. port(-1) yields -1 where
// no port is written, so two addresses that both leave it out match.
bool CommonWebView::fromOpenedOrigin(const QUrl& address) const
{
    return address.scheme() == m_url.scheme() && address.host().compare(m_url.host(), Qt::CaseInsensitive) == 0
           && address.port(-1) == m_url.port(-1);
}

void CommonWebView::pageFinished(int httpStatus, const QUrl& address)
{
    // A report can arrive after the panel was closed; the emptied m_url makes it do nothing.
    if (m_url.isEmpty())
        return;
    // Only 200 counts as loaded. Any other status, another 2xx included, takes the failure path.
    if (httpStatus != 200) {
        pageFailed(httpStatus, address, {});
        return;
    }
    m_loaded = address;
    // A page that loads after a failed attempt removes the earlier error text.
    if (!m_error.isEmpty()) {
        m_error.clear();
        emit pageChanged();
    }
    m_ui.hideLoader();
    const QString text = address.toString();
    const bool result = text.contains(QLatin1String("payment_success")) || text.contains(QLatin1String("payment_failed"));
    if (result && !fromOpenedOrigin(address)) {
        qCWarning(lcShell) << "result address of another origin ignored:" << address.toDisplayString(QUrl::RemoveQuery);
        return;
    }
    // Success and failure close the panel alike; which of the two it was is not passed on.
    if (result)
        DeactivatePanel();
}

void CommonWebView::pageFailed(int httpStatus, const QUrl& address, const QString& error)
{
    if (m_url.isEmpty())
        return;
    qCWarning(lcShell) << "page did not load:" << httpStatus << error << address.toDisplayString(QUrl::RemoveQuery);
    // A positive status is shown by number, so 404 reads "error 404". Zero or less means there is
    // no HTTP status to show, and the text points to the connection instead.
    m_error = httpStatus > 0 ? QCoreApplication::translate("Texts", "The page could not be loaded (error %1). Tap Back to return.").arg(httpStatus)
                             : QStringLiteral(QT_TRANSLATE_NOOP("Texts", "The page could not be loaded. Check your connection and tap Back to return."));
    emit pageChanged();
    m_ui.hideLoader();
}

void CommonWebView::pageMessage(const QString& path, const QUrl& from)
{
    if (path != QLatin1String("close"))
        return;
    if (!fromOpenedOrigin(from)) {
        qCWarning(lcShell) << "close message of another origin ignored:" << from.toDisplayString(QUrl::RemoveQuery);
        return;
    }
    DeactivatePanel();
}

void CommonWebView::DeactivatePanel()
{
    // Once per page: a back tap during the exit must not settle a payment twice.
    if (closing() || (m_url.isEmpty() && !showing()))
        return;
    // Runs before the close begins and before the address is cleared, and for a payment page
    // however it ends: by result address, close message or back tap.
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
    // From here on pageFinished and pageFailed ignore late reports, and a second CloseWebView
    // returns early without another pageChanged.
    m_url.clear();
    m_error.clear();
    emit pageChanged();
}

void CommonWebView::playEntry() { m_sliding->EntryEffect(); }

void CommonWebView::playExit() { m_sliding->ExitEffect(); }

} // namespace rummy
