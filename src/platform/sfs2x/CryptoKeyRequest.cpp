/*
 * Fetches the session's cipher key over HTTPS and hands the parsed cipher, or an error text, to a
 * callback. start() drops any earlier exchange and posts the form; finished() then checks
 * transport, HTTP status and content in that order. The callback runs at most once per start(),
 * and not at all after abandon().
 */
#include "platform/sfs2x/CryptoKeyRequest.h"

#include "platform/sfs2x/SfsLog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>
#include <QUrlQuery>

namespace rummy::sfs2x {

namespace {
constexpr qint64 kMaxReplyBytes = 4096;  // the reply is 44 bytes of Base64
}

CryptoKeyRequest::CryptoKeyRequest(QObject* parent) : QObject(parent) {}

CryptoKeyRequest::~CryptoKeyRequest() { abandon(); }

void CryptoKeyRequest::abandon()
{
    // The callback goes first, and the signal is cut before abort(), because abort() emits
    // finished() and would otherwise report a request nobody wants any more.
    done_ = nullptr;
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    reply_ = nullptr;
}

void CryptoKeyRequest::start(const QString& host, quint16 port, const QString& caFile, const QString& sessionToken,
                             Done done)
{
    abandon();
    done_ = std::move(done);
    // A fresh manager per exchange: no TLS session from an earlier trust setting is resumed.
    if (network_)
        network_->deleteLater();
    network_ = new QNetworkAccessManager(this);

    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(QStringLiteral("/BlueBox/CryptoManager"));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!caFile.isEmpty()) {
        const auto extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
        // An unreadable file is only logged: the request goes on with the system's certificates,
        // so a server that needs the extra one then fails as a TLS error.
        if (extra.isEmpty())
            qCWarning(lcSfsWire) << "no certificate could be read from ca_file" << caFile;
        tls.addCaCertificates(extra);
    }
    request.setSslConfiguration(tls);

    QUrlQuery form;
    form.addQueryItem(QStringLiteral("SessToken"), sessionToken);
    const QByteArray body = form.toString(QUrl::FullyEncoded).toUtf8();
    reply_ = network_->post(request, body);
    // The lambda carries its own reply pointer so that finished() can tell this reply from one
    // that has since replaced it.
    QObject::connect(reply_, &QNetworkReply::finished, this, [this, r = reply_.data()] { finished(r); });
}

void CryptoKeyRequest::finished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != reply_)
        return;
    // Both members are emptied before the callback runs, so the callback may call start() again
    // without its new request being wiped here.
    reply_ = nullptr;
    Done done = std::exchange(done_, nullptr);
    if (!done)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        done(std::nullopt, reply->errorString());
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Reads a bounded amount, so an oversized answer is not copied whole.
    const QByteArray body = reply->read(kMaxReplyBytes);
    if (status != 200) {
        done(std::nullopt, QStringLiteral("key endpoint answered HTTP %1").arg(status));
        return;
    }
    auto cipher = PacketCipher::fromKeyReply(body);
    if (!cipher) {
        done(std::nullopt, QStringLiteral("key endpoint reply is not Base64 of 32 bytes"));
        return;
    }
    done(std::move(cipher), {});
}

}  // namespace rummy::sfs2x
