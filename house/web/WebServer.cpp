/*
 * Accepts connections, makes room for each by closing idle ones, and passes their requests to the
 * router. A connection is built first because its peer address is needed for the limits; it joins
 * connections_ only if it fits, and its finished signal takes it off again. The router is held by
 * reference and must outlive the server.
 */
#include "house/web/WebServer.h"

#include "house/web/WebLog.h"


namespace house {

WebServer::WebServer(const Router& router, WebServerLimits limits, QObject* parent)
    : QTcpServer(parent), router_(router), limits_(limits)
{
}

// The list is emptied and each connection disconnected before its deletion, so a late finished
// signal cannot edit the list or delete a connection twice.
WebServer::~WebServer()
{
    close();
    for (HttpConnection* c : std::exchange(connections_, {})) {
        c->disconnect(this);
        delete c;
    }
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
                                              router_.dispatch(request, std::move(respond));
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
        connection->deleteLater();
    });
    connections_.append(connection);
}

// The newcomer is not in the list yet, hence >=. The peer's own cap comes first: a peer at its cap
// gives up one of its own idle connections, not somebody else's.
bool WebServer::makeRoom(const QHostAddress& peer)
{
    int fromPeer = 0;
    for (const HttpConnection* c : connections_)
        if (c->peer() == peer) ++fromPeer;
    if (fromPeer >= limits_.maxPerPeer && !evictOldestIdle(&peer)) return false;
    if (connections_.size() >= limits_.maxConnections && !evictOldestIdle(nullptr)) return false;
    return true;
}

// A null peer matches any address. Connections are appended on arrival, so the first idle match is
// the oldest.
bool WebServer::evictOldestIdle(const QHostAddress* peer)
{
    HttpConnection* oldest = nullptr;
    for (HttpConnection* c : std::as_const(connections_)) {
        if ((peer && c->peer() != *peer) || !c->isIdle()) continue;
        oldest = c;
        break;
    }
    if (!oldest) return false;
    ++evictions_;
    oldest->close();  // finished() takes it off the list
    return true;
}

}  // namespace house
