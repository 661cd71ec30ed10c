#pragma once
// The HTTP(S) listener: turns each request into a WebRequest, runs the router and writes
// the reply. Bodies above the limit and unreadable forms never reach a handler.
#include "house/web/Router.h"

#include <QAbstractHttpServer>
#include <QHostAddress>

namespace house {

class WebServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBody = 12 * 1024 * 1024;

    explicit WebServer(const Router& router, QObject* parent = nullptr);
    // TLS on every listener of this server when called before listen().
    bool setupTls(const QByteArray& certificatePem, const QByteArray& keyPem, QString* error);
    // 0 on failure.
    quint16 listenOn(const QHostAddress& address, quint16 port);

    static WebRequest toWebRequest(const QHttpServerRequest& request);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    const Router& router_;
};

}  // namespace house
