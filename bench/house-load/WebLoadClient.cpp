/*
 * Drives one TLS connection as a closed loop: the end of the TLS handshake sends the first
 * request, and each complete answer is judged, counted, cut from the buffer and followed by the
 * next send. With one request in flight at a time, a single timer is enough for the round trips.
 * All of it runs from socket signals, so the owner's thread must process events.
 */
#include "WebLoadClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>

WebLoadClient::WebLoadClient(quint16 port, const QString& caPem, QByteArray request, QString expectedStatus)
    : request_(std::move(request)), expected_(std::move(expectedStatus)), port_(port)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(caPem));
    socket_.setSslConfiguration(tls);
    connect(&socket_, &QSslSocket::encrypted, this, &WebLoadClient::sendNext);
    connect(&socket_, &QSslSocket::readyRead, this, &WebLoadClient::onReadable);
}

void WebLoadClient::start()
{
    running_ = true;
    socket_.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port_);
}

void WebLoadClient::sendNext()
{
    // stop() only clears the flag, so an answer already under way is still counted, but nothing
    // follows it.
    if (!running_) return;
    sentAt_.start();
    socket_.write(request_);
}

void WebLoadClient::onReadable()
{
    // An answer may arrive in pieces, so bytes gather here until head and body are complete.
    buffer_ += socket_.readAll();
    for (;;) {
        const qsizetype headEnd = buffer_.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        const QByteArray head = buffer_.left(headEnd).toLower();
        const qsizetype at = head.indexOf("content-length:");
        const qsizetype eol = head.indexOf("\r\n", at);
        // Without the header the length is 0 and the answer ends at its blank line.
        const qint64 length = at < 0 ? 0 : head.mid(at + 15, eol < 0 ? -1 : eol - at - 15).trimmed().toLongLong();
        if (buffer_.size() < headEnd + 4 + length) return;
        const QByteArray body = buffer_.mid(headEnd + 4, length);
        const bool right = expected_.isEmpty() ||
                           (head.startsWith("http/1.1 200") &&
                            QJsonDocument::fromJson(body).object().value(QStringLiteral("status")).toString() == expected_);
        if (right) {
            ++answered_;
            trips_.append(sentAt_.nsecsElapsed() / 1e6);
        } else if (wrong_++ == 0) {
            firstWrong_ = buffer_.left(headEnd + 4 + std::min<qint64>(length, 300));
        }
        buffer_.remove(0, headEnd + 4 + length);
        sendNext();
    }
}
