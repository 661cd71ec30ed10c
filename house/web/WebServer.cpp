#include "house/web/WebServer.h"

#include "house/web/WebLog.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>

namespace house {

namespace {

QByteArray methodName(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "OTHER";
    }
}

}  // namespace

WebServer::WebServer(const Router& router, QObject* parent) : QAbstractHttpServer(parent), router_(router) {}

bool WebServer::setupTls(const QByteArray& certificatePem, const QByteArray& keyPem, QString* error)
{
    const QSslCertificate cert(certificatePem, QSsl::Pem);
    QSslKey key(keyPem, QSsl::Ec, QSsl::Pem);
    if (cert.isNull() || key.isNull()) {
        if (error) *error = QStringLiteral("the server certificate or key cannot be read");
        return false;
    }
    sslSetup(cert, key);
    return true;
}

quint16 WebServer::listenOn(const QHostAddress& address, quint16 port) { return listen(address, port); }

WebRequest WebServer::toWebRequest(const QHttpServerRequest& request)
{
    WebRequest r;
    r.method = methodName(request.method());
    QString path = request.url().path(QUrl::FullyDecoded);
    while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
    r.path = path;
    r.query = request.query();
    r.headers = request.headers();
    r.remote = request.remoteAddress();
    if (auto form = FormParser::parse(request.body(), request.value("Content-Type")))
        r.form = std::move(*form);
    else
        r.formOk = false;
    return r;
}

bool WebServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    HttpReply reply;
    if (request.body().size() > kMaxBody) {
        reply = HttpReply::invalid(QStringLiteral("The upload is too large."), 413);
    } else {
        const WebRequest web = toWebRequest(request);
        reply = web.formOk ? router_.dispatch(web)
                           : HttpReply::invalid(QStringLiteral("The form could not be read. Please try again."));
        qCDebug(lcHouseWeb).noquote() << web.method << web.path << reply.status;
    }
    QHttpServerResponse response(reply.contentType, reply.body,
                                 static_cast<QHttpServerResponse::StatusCode>(reply.status));
    for (const auto& [name, value] : reply.headers) response.addHeader(name, value);
    response.write(makeResponder(request, socket));
    return true;
}

void WebServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const HttpReply reply = HttpReply::notFound();
    QHttpServerResponse response(reply.contentType, reply.body, QHttpServerResponse::StatusCode::NotFound);
    response.write(makeResponder(request, socket));
}

}  // namespace house
