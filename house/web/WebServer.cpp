#include "house/web/WebServer.h"

#include "house/web/WebLog.h"


namespace house {

WebServer::WebServer(const Router& router, WebServerLimits limits, QObject* parent)
    : QTcpServer(parent), router_(router), limits_(limits)
{
}

WebServer::~WebServer()
{
    close();
    for (HttpConnection* c : std::exchange(connections_, {})) {
        c->disconnect(this);
        delete c;
    }
    openCount_ = 0;
}

bool WebServer::setupTls(const QByteArray& certificatePem, const QByteArray& keyPem, QString* error)
{
    tls_.certificate = QSslCertificate(certificatePem, QSsl::Pem);
    tls_.key = QSslKey(keyPem, QSsl::Ec, QSsl::Pem);
    if (tls_.certificate.isNull() || tls_.key.isNull()) {
        // Clears both halves, so a readable certificate is not kept beside an unreadable key.
        tls_ = TlsIdentity();
        if (error) *error = QStringLiteral("the server certificate or key cannot be read");
        return false;
    }
    return true;
}

quint16 WebServer::listenOn(const QHostAddress& address, quint16 port)
{
    return listen(address, port) ? serverPort() : 0;
}

void WebServer::incomingConnection(qintptr descriptor)
{
    auto* connection = new HttpConnection(descriptor, tls_, limits_,
                                          [this](const WebRequest& request, HttpConnection::Respond respond) {
                                              dispatch(request, std::move(respond));
                                          });
    if (!connection->isValid()) {
        delete connection;
        return;
    }
    if (!makeRoom(connection->peer())) {
        qCDebug(lcHouseWeb) << "every connection slot is busy; refused" << connection->peer().toString();
        delete connection;
        return;
    }
    connect(connection, &HttpConnection::handshakeFailed, this, [this] { ++handshakeFailures_; });
    connect(connection, &HttpConnection::finished, this, [this, connection] {
        connections_.removeOne(connection);
        openCount_ = int(connections_.size());
        connection->deleteLater();
    });
    connections_.append(connection);
    openCount_ = int(connections_.size());
}

// The reply comes back to this thread, where the connection lives; the connection may be
// gone by then (its respond holds a guarded pointer).
void WebServer::dispatch(const WebRequest& request, HttpConnection::Respond respond)
{
    if (screen_)
        if (auto reply = screen_(request)) {
            respond(std::move(*reply));
            return;
        }
    if (!routerContext_ || routerContext_->thread() == thread()) {
        router_.dispatch(request, std::move(respond));
        return;
    }
    QPointer<WebServer> self(this);
    auto back = [self, respond = std::move(respond)](HttpReply reply) {
        // The server outlives every request the router holds (the owner stops the router
        // side first), so posting to it is safe; the guard covers a test's teardown.
        if (self) QMetaObject::invokeMethod(self.data(), [respond, reply = std::move(reply)] { respond(reply); }, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(routerContext_.data(), [this, request, back = std::move(back)] {
        router_.dispatch(request, back);
    }, Qt::QueuedConnection);
}

bool WebServer::makeRoom(const QHostAddress& peer)
{
    int fromPeer = 0;
    for (const HttpConnection* c : connections_)
        if (c->peer() == peer) ++fromPeer;
    if (fromPeer >= limits_.maxPerPeer && !evictOne(&peer)) return false;
    if (connections_.size() >= limits_.maxConnections && !evictOne(nullptr)) return false;
    return true;
}

// The oldest idle connection goes first; with none idle, the request that has taken
// longest for the least it sent (one at least a second old, so fresh uploads are kept).
bool WebServer::evictOne(const QHostAddress* peer)
{
    HttpConnection* victim = nullptr;
    for (HttpConnection* c : std::as_const(connections_)) {
        if ((peer && c->peer() != *peer) || !c->isIdle()) continue;
        victim = c;
        break;
    }
    if (!victim) {
        double worst = 0;
        for (HttpConnection* c : std::as_const(connections_)) {
            if ((peer && c->peer() != *peer) || !c->isArriving() || c->arrivingMs() < 1000) continue;
            if (c->slowness() > worst) {
                worst = c->slowness();
                victim = c;
            }
        }
        if (victim) ++slowEvictions_;
    }
    if (!victim) return false;
    ++evictions_;
    victim->close();  // finished() takes it off the list
    return true;
}

}  // namespace house
