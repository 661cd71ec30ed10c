#pragma once
// The in-app web page: a titled full-screen page over the app (the payment page,
// the help page). The view draws the platform's web view while `url` is set and
// reports each finished page, the back gesture and the page's "close" message.
// A page landing on a payment success or failure address closes itself; closing
// a payment page asks the server to settle it (`paymentClosed`).
// Only https pages load, and http to a loopback host. The result addresses and the
// "close" message count only from the origin of the address the page was opened at.
// A page that fails to load shows why, with Back, instead of the loader.
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"

#include <QUrl>
#include <functional>

namespace rummy {

class UiServices;

class CommonWebView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText NOTIFY pageChanged)
    Q_PROPERTY(QUrl url READ url NOTIFY pageChanged)
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QString errorText READ errorText NOTIFY pageChanged)

public:
    CommonWebView(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    // Set by the app: the settle request and header refresh after a payment page.
    std::function<void()> paymentClosed;

    QString titleText() const { return m_title; }
    // The page on show; empty while no web view exists.
    QUrl url() const { return m_url; }
    QObject* slidingEffect() const { return m_sliding; }
    // Why the page did not load; empty while it loads or has loaded.
    QString errorText() const { return m_error; }
    // The last page that finished with status 200.
    QUrl loadedUrl() const { return m_loaded; }

    static bool mayLoad(const QUrl& url);
    // The house's own certificate is trusted on loopback only, where the local build runs it.
    Q_INVOKABLE static bool trustsCertificateOf(const QUrl& url);

    void WebViewPanelViewEntryEffect(const QString& panelTitle, const QUrl& url);
    Q_INVOKABLE void DeactivatePanel();
    Q_INVOKABLE void backBtn() { DeactivatePanel(); }
    void CloseWebView();

    // From the view.
    Q_INVOKABLE void pageFinished(int httpStatus, const QUrl& address);
    Q_INVOKABLE void pageFailed(int httpStatus, const QUrl& address, const QString& error);
    // `from` is the address of the page that sent the message.
    Q_INVOKABLE void pageMessage(const QString& path, const QUrl& from);

signals:
    void pageChanged();

protected:
    void playEntry() override;
    void playExit() override;

private:
    UiServices& m_ui;
    SlidingEffect* m_sliding;
    QString m_title;
    QUrl m_url;
    QUrl m_loaded;
    QString m_error;

    bool fromOpenedOrigin(const QUrl& address) const;
};

} // namespace rummy
