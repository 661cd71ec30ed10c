#pragma once
// A small HTTP/1.1 server on a loopback port the OS picks, for the web client's
// tests: it records each request as it arrived on the wire and answers from a
// table of canned replies by path. Optionally TLS with a given certificate.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include <functional>
#include <memory>

namespace rummy::test {

struct RecordedPart
{
    QByteArray name;
    QByteArray fileName;
    QByteArray contentType;
    QByteArray body;
};

struct RecordedRequest
{
    QByteArray method;
    QByteArray target; // as on the request line, still percent-encoded
    QMap<QByteArray, QByteArray> headers; // names lower-cased
    QByteArray body;

    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
    // The URL-encoded form as (name, value) pairs in order, decoded.
    QList<std::pair<QString, QString>> formFields() const;
    QStringList formNames() const;
    QString formValue(const QString& name) const;
    bool isMultipart() const;
    QList<RecordedPart> parts() const;
};

struct CannedReply
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QByteArray extraHeaders; // raw "Name: value\r\n" lines
};

class LoopbackHttpServer : public QObject
{
public:
    LoopbackHttpServer();
    // TLS with this certificate and key.
    LoopbackHttpServer(const QSslCertificate& certificate, const QSslKey& key);
    ~LoopbackHttpServer() override;

    quint16 port() const;
    QString origin() const; // scheme://127.0.0.1:port/

    // The reply for a request target (path with query, percent-encoded as sent).
    void route(const QByteArray& target, CannedReply reply);
    void route(const QByteArray& target, const QByteArray& json) { route(target, CannedReply{200, json}); }
    // Replies to unknown targets: 404 unless set.
    void setFallback(CannedReply reply) { m_fallback = reply; }

    const QList<RecordedRequest>& requests() const { return m_requests; }
    QList<RecordedRequest> requestsTo(const QByteArray& target) const;
    // Every byte received, before any parsing (for TLS: after decryption).
    const QByteArray& rawBytes() const { return m_raw; }
    int connections() const { return m_connections; }
    int tlsErrors() const { return m_tlsErrors; }

private:
    void onConnection();
    void onData(QTcpSocket* socket);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QHash<QByteArray, CannedReply> m_routes;
    CannedReply m_fallback{404, R"({"status":"invalid","message":"not found"})"};
    QList<RecordedRequest> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QByteArray m_raw;
    int m_connections = 0;
    int m_tlsErrors = 0;
};

} // namespace rummy::test
