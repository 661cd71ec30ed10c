/*
 * Runs a small HTTPS server on loopback that hands out packet keys to tests. The constructor
 * creates throwaway certificates with the openssl command, loads them and starts listening; if a
 * step fails, error_ says why. Each connection carries one request: a token posted to the key path
 * is answered with fresh key material if allow() named it, and with 403 otherwise. The cipher
 * built from that material is kept per token, so a test calls allow() before the client asks and
 * cipherFor() after, to talk with the same key.
 */
#include "KeyEndpoint.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QUrlQuery>

namespace rummy::sfs2x::test {

namespace {
bool run(const QString& dir, const QStringList& args, QString* error)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("openssl"), args);
    // waitForFinished() is also false when openssl could not be started, so a missing tool ends up
    // here too.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2").arg(args.join(' '), QString::fromUtf8(p.readAllStandardError()));
        return false;
    }
    return true;
}
}  // namespace

KeyEndpoint::KeyEndpoint(QObject* parent) : QObject(parent)
{
    if (!makeCertificates())
        return;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QFile certFile(dir_.filePath("server.pem")), keyFile(dir_.filePath("server.key"));
    certFile.open(QIODevice::ReadOnly);
    keyFile.open(QIODevice::ReadOnly);
    tls.setLocalCertificate(QSslCertificate(&certFile, QSsl::Pem));
    tls.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients have no certificate
    server_.setSslConfiguration(tls);
    QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* s = server_.nextPendingConnection())
            serve(s);
    });
    // Port 0 lets the system pick a free port, so parallel runs do not collide.
    ready_ = server_.listen(QHostAddress::LocalHost, 0);
    if (!ready_)
        error_ = server_.errorString();
}

// The server certificate is signed by ca.pem; other-ca.pem is unrelated, so a client trusting only
// that one has to refuse the server. The chain stops at the first failure, and the signing step
// comes last because it needs the CA and the request.
bool KeyEndpoint::makeCertificates()
{
    const QString d = dir_.path();
    const QString san = d + "/san.ext";
    QFile ext(san);
    ext.open(QIODevice::WriteOnly);
    ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
    // Flushes the text to disk before openssl reads it.
    ext.close();
    return run(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
                   "-subj", "/CN=Test CA"}, &error_)
        && run(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "other-ca.key", "-out", "other-ca.pem",
                   "-days", "2", "-subj", "/CN=Other CA"}, &error_)
        && run(d, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj",
                   "/CN=127.0.0.1"}, &error_)
        && run(d, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                   "-out", "server.pem", "-days", "2", "-extfile", san}, &error_);
}

void KeyEndpoint::allow(const QString& token) { allowed_[token] = true; }

// Null until the token's request has been answered; a repeated request replaces the cipher.
const PacketCipher* KeyEndpoint::cipherFor(const QString& token) const
{
    auto it = issued_.find(token);
    return it == issued_.end() ? nullptr : &it->second;
}

void KeyEndpoint::serve(QTcpSocket* socket)
{
    // A request may arrive in pieces, so the buffer is shared across readyRead calls.
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        // Lowercased for the header search only; the token is read from the untouched buffer.
        const QByteArray head = buffer->left(headerEnd).toLower();
        const qsizetype at = head.indexOf("content-length:");
        // 15 is the length of "content-length:", so "content-length: 33" gives 33. Without the
        // header the body counts as empty.
        const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toInt();
        if (buffer->size() < headerEnd + 4 + length)
            return;
        ++requests_;
        const QByteArray body = buffer->mid(headerEnd + 4, length);
        const QString token = QUrlQuery(QString::fromUtf8(body)).queryItemValue("SessToken");
        const bool post = buffer->startsWith("POST /BlueBox/CryptoManager ");
        QByteArray status = "403 Forbidden", content;
        if (post && allowed_.count(token)) {
            QByteArray material(32, Qt::Uninitialized);
            // Eight 32-bit numbers fill the 32 bytes, split below into two halves of 16.
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(material.data()), 8);
            issued_.insert_or_assign(token, PacketCipher(material.left(16), material.mid(16)));
            status = "200 OK";
            // The malformed reply still has status 200, so the client must notice it from the
            // content.
            content = malformedReply ? QByteArray("not a key") : material.toBase64() + "\n";
        }
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
                      + QByteArray::number(content.size()) + "\r\nConnection: close\r\n\r\n" + content);
        // Qt sends the pending bytes before it closes.
        socket->disconnectFromHost();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

}  // namespace rummy::sfs2x::test
