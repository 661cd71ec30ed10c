#pragma once
// The HTTP(S) listener. It accepts every connection at once (so a crowd of silent or
// half-open peers never fills the listen queue), caps connections per peer address and in
// total by closing the oldest idle ones first, then the slowest request under way, and
// hands complete requests to the router. Given a router context, the server may live on
// a thread of its own: TLS, reading and writing stay there, and only complete requests
// reach the router's thread (the one that also serves the games).
#include "house/web/HttpConnection.h"
#include "house/web/Router.h"

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <atomic>

namespace house {

class WebServer : public QTcpServer {
    Q_OBJECT
public:
    explicit WebServer(const Router& router, WebServerLimits limits = {}, QObject* parent = nullptr);
    ~WebServer() override;

    // TLS on every connection when called before listening.
    bool setupTls(const QByteArray& certificatePem, const QByteArray& keyPem, QString* error);
    // Requests are dispatched in routerContext's thread; set before listening.
    void setRouterContext(QObject* routerContext) { routerContext_ = routerContext; }
    // Answers a request in the server's own thread when it can (a refusal that needs
    // nothing of the router's); set before listening.
    using Screen = std::function<std::optional<HttpReply>(const WebRequest&)>;
    void setScreen(Screen screen) { screen_ = std::move(screen); }
    // 0 on failure. Call in the server's own thread.
    quint16 listenOn(const QHostAddress& address, quint16 port);

    // Safe to read from any thread.
    int openConnections() const { return openCount_; }
    int handshakeFailures() const { return handshakeFailures_; }
    int evictions() const { return evictions_; }
    int slowEvictions() const { return slowEvictions_; }  // requests pushed out for being slow

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // Makes room for one more connection from peer; false when every slot is busy.
    bool makeRoom(const QHostAddress& peer);
    bool evictOne(const QHostAddress* peer);
    void dispatch(const WebRequest& request, HttpConnection::Respond respond);

    const Router& router_;
    WebServerLimits limits_;
    TlsIdentity tls_;
    QPointer<QObject> routerContext_;
    Screen screen_;
    QList<HttpConnection*> connections_;  // oldest first
    std::atomic<int> openCount_ = 0;
    std::atomic<int> handshakeFailures_ = 0;
    std::atomic<int> evictions_ = 0;
    std::atomic<int> slowEvictions_ = 0;
};

}  // namespace house
