#pragma once
// The HTTP(S) listener. It accepts every connection at once (so a crowd of silent or
// half-open peers never fills the listen queue), caps connections per peer address and in
// total by closing the oldest idle ones first, and hands complete requests to the router.
#include "house/web/HttpConnection.h"
#include "house/web/Router.h"

#include <QHostAddress>
#include <QList>
#include <QTcpServer>

namespace house {

class WebServer : public QTcpServer {
    Q_OBJECT
public:
    explicit WebServer(const Router& router, WebServerLimits limits = {}, QObject* parent = nullptr);
    ~WebServer() override;

    // TLS on every connection when called before listening.
    bool setupTls(const QByteArray& certificatePem, const QByteArray& keyPem, QString* error);
    // 0 on failure.
    quint16 listenOn(const QHostAddress& address, quint16 port);

    int openConnections() const { return int(connections_.size()); }
    int handshakeFailures() const { return handshakeFailures_; }
    int evictions() const { return evictions_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    // Makes room for one more connection from peer; false when every slot is busy.
    bool makeRoom(const QHostAddress& peer);
    bool evictOldestIdle(const QHostAddress* peer);

    const Router& router_;
    WebServerLimits limits_;
    TlsIdentity tls_;
    QList<HttpConnection*> connections_;  // oldest first
    int handshakeFailures_ = 0;
    int evictions_ = 0;
};

}  // namespace house
