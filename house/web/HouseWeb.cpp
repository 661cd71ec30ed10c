/*
 * Fills two route tables that share one context, then serves them from up to three listeners
 * living on the io_ thread. startServer() sets up each listener before handing it to that thread,
 * and start() brings up HTTPS first, because the site's base address needs its bound port.
 * Handlers belong to the thread of routes_, so only screening happens beside the sockets. The
 * destructor takes the listeners down on their own thread before ending it.
 */
#include "house/web/HouseWeb.h"

#include "house/web/AuthApi.h"
#include "house/web/ContentApi.h"
#include "house/web/GoogleSignInPages.h"
#include "house/web/KycApi.h"
#include "house/web/PaymentPage.h"
#include "house/web/ProfileApi.h"
#include "house/web/SitePages.h"
#include "house/web/TestControl.h"
#include "house/web/WalletApi.h"
#include "house/web/WebLog.h"
#include "house/web/WebServer.h"

namespace house {

// config_ must stay declared before context_: the parameter has been moved from by then, so the
// data directory is read from the member.
HouseWeb::HouseWeb(Store& store, HouseSettings& settings, HouseWebConfig config)
    : config_(std::move(config)), context_(store, settings, config_.dataDir)
{
    AuthApi::install(router_, context_);
    WalletApi::install(router_, context_);
    KycApi::install(router_, context_);
    ProfileApi::install(router_, context_);
    ContentApi::install(router_, context_);
    PaymentPage::install(router_, context_);
    SitePages::install(router_, context_);
    // Only this installer receives the chooser's table, so the routes the others add are not
    // served on the chooser port.
    GoogleSignInPages::install(router_, chooserRouter_, context_);
    if (config_.testControl) TestControl::install(router_, context_);
}

// The listeners and their connections go in their own thread, then that thread ends.
HouseWeb::~HouseWeb()
{
    // start() runs the thread before it creates a listener, so with no thread there is nothing to
    // delete, and a blocking call would wait forever.
    if (!io_.isRunning()) return;
    // Ownership leaves the smart pointers here; otherwise they would delete the listeners again,
    // and on this thread.
    WebServer* https = https_.release();
    WebServer* http = http_.release();
    WebServer* chooser = chooser_.release();
    // Whichever listener exists only lends its thread to the call; a partly failed start() leaves
    // some of them null.
    WebServer* any = https ? https : http ? http : chooser;
    if (any)
        QMetaObject::invokeMethod(
            any,
            [https, http, chooser] {
                delete https;
                delete http;
                delete chooser;
            },
            Qt::BlockingQueuedConnection);
    io_.quit();
    io_.wait();
}

// Returns null only when the TLS setup fails. A failed bind still returns a server, and start()
// recognises it by a bound port of 0.
std::unique_ptr<WebServer> HouseWeb::startServer(const Router& router, const QHostAddress& address, quint16 port,
                                                 quint16* bound, const CertificateFiles* tls, QString* error)
{
    auto server = std::make_unique<WebServer>(router, config_.limits);
    if (tls && !server->setupTls(tls->serverCertificate, tls->serverPrivateKey, error)) return nullptr;
    server->setRouterContext(&routes_);
    // A password try from a locked peer is refused on the web thread.
    server->setScreen([&locks = context_.limits.peerLocks()](const WebRequest& r) -> std::optional<HttpReply> {
        // The path carries no leading slash, as toWebRequest() strips it.
        if (r.method != "POST" || r.path != QLatin1String("api/login")) return std::nullopt;
        if (const qint64 wait = locks.waitFor(r.remote)) return WebContext::tooMany(wait);
        return std::nullopt;
    });
    server->moveToThread(&io_);
    // Blocking keeps the captured references valid and fills in *bound before the caller reads it.
    QMetaObject::invokeMethod(
        server.get(), [&] { *bound = server->listenOn(address, port); }, Qt::BlockingQueuedConnection);
    return server;
}

bool HouseWeb::start(const CertificateFiles& certificates, QString* error)
{
    if (!io_.isRunning()) {
        io_.setObjectName(QStringLiteral("web-io"));
        io_.start();
    }
    https_ = startServer(router_, config_.address, config_.httpsPort, &httpsPort_, &certificates, error);
    if (!https_) return false;
    if (httpsPort_ == 0) {
        if (error) *error = QStringLiteral("cannot listen for HTTPS on port %1").arg(config_.httpsPort);
        return false;
    }
    const QString host = config_.address == QHostAddress::LocalHostIPv6 ? QStringLiteral("[::1]") : QStringLiteral("127.0.0.1");
    // Uses the bound port, since a configured 0 leaves the choice to the OS.
    context_.siteBase = QStringLiteral("https://%1:%2/").arg(host).arg(httpsPort_);
    if (config_.httpPort >= 0) {
        // Plain HTTP never leaves the machine.
        http_ = startServer(router_, QHostAddress::LocalHost, quint16(config_.httpPort), &httpPort_, nullptr, error);
        if (httpPort_ == 0) {
            if (error) *error = QStringLiteral("cannot listen for HTTP on port %1").arg(config_.httpPort);
            return false;
        }
    }
    // A browser opens the chooser; it trusts no house certificate authority, so the page
    // comes over plain HTTP, which never leaves the machine (as the redirect back does).
    chooser_ = startServer(chooserRouter_, QHostAddress::LocalHost, config_.chooserPort, &chooserPort_, nullptr, error);
    if (chooserPort_ == 0) {
        if (error) *error = QStringLiteral("cannot listen for the account chooser on port %1").arg(config_.chooserPort);
        return false;
    }
    qCInfo(lcHouseWeb) << "web API on https port" << httpsPort_ << "account chooser on http port" << chooserPort_;
    return true;
}

QString HouseWeb::chooserUrl() const
{
    // Meaningful only after start() succeeds; until then the port is 0.
    return QStringLiteral("http://127.0.0.1:%1/oauth/authorize").arg(chooserPort_);
}

}  // namespace house
