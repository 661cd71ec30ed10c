#pragma once
// The house's web side: the HTTPS listener with every API route, the payment page, the
// site pages and the realtime key endpoint; the Google account chooser over plain HTTP on
// loopback; optionally the whole API over plain HTTP on loopback and the test-control routes.
// The listeners (TLS, reading, writing) run on a thread of their own; the routes run on
// the caller's thread, which also serves the games, and see only complete requests.
//
//   house::HouseWeb web(store, settings, {.dataDir = dir, .httpsPort = 0});
//   if (!web.start(certs, &error)) ...
//   web.httpsPort();                    // the bound port
//   web.context().keys = &realtime.keys();
#include "house/web/Certificates.h"
#include "house/web/HttpConnection.h"
#include "house/web/Router.h"
#include "house/web/WebContext.h"

#include <QHostAddress>
#include <QObject>
#include <QThread>
#include <memory>

namespace house {

class WebServer;

struct HouseWebConfig {
    QString dataDir;
    QHostAddress address = QHostAddress::LocalHost;
    quint16 httpsPort = 8443;   // 0: the OS chooses
    int httpPort = -1;          // plain HTTP on loopback; -1: off
    quint16 chooserPort = 0;    // the Google account chooser, plain HTTP on loopback; 0: the OS chooses
    bool testControl = false;
    WebServerLimits limits;
};

class HouseWeb {
public:
    HouseWeb(Store& store, HouseSettings& settings, HouseWebConfig config);
    ~HouseWeb();

    bool start(const CertificateFiles& certificates, QString* error);
    quint16 httpsPort() const { return httpsPort_; }
    quint16 httpPort() const { return httpPort_; }
    quint16 chooserPort() const { return chooserPort_; }
    // Where the browser opens the Google account chooser.
    QString chooserUrl() const;
    WebContext& context() { return context_; }
    const Router& router() const { return router_; }
    const WebServer* httpsServer() const { return https_.get(); }

private:
    std::unique_ptr<WebServer> startServer(const Router& router, const QHostAddress& address, quint16 port,
                                           quint16* bound, const CertificateFiles* tls, QString* error);

    HouseWebConfig config_;
    WebContext context_;
    Router router_;
    Router chooserRouter_;
    QObject routes_;     // the routes' thread, for the listeners to hand requests to
    QThread io_;
    std::unique_ptr<WebServer> https_;
    std::unique_ptr<WebServer> http_;
    std::unique_ptr<WebServer> chooser_;
    quint16 httpsPort_ = 0;
    quint16 httpPort_ = 0;
    quint16 chooserPort_ = 0;
};

}  // namespace house
