/*
 * Sends requests over Qt's network manager and reports the outcome as an HttpReply. send() checks
 * the address first, then builds the TLS-configured request and gets or posts it. Redirect targets
 * go through the same address check, and readReply() turns the finished reply into a success or an
 * error text. Refusals and finished replies both reach the callback from the event loop, so the
 * calling thread needs one running.
 */
#include "platform/http/QtHttpClient.h"

#include "platform/Logging.h"

#include <QFile>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

namespace rummy {

namespace {

// An unreadable file or one without a PEM certificate is only logged. The list is then empty, and
// the client goes on with the system's certificates.
QList<QSslCertificate> loadCertificates(const QString& caFile)
{
    if (caFile.isEmpty())
        return {};
    QFile file(caFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform) << "CA file not readable:" << caFile << file.errorString();
        return {};
    }
    const auto certs = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (certs.isEmpty())
        qCWarning(lcPlatform) << "CA file holds no PEM certificate:" << caFile;
    return certs;
}

QHttpMultiPart* makeMultipart(const HttpRequest& request)
{
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& field : request.form) {
        QHttpPart part;
        QByteArray disposition = "form-data; name=\"" + field.name.toUtf8() + "\"";
        if (field.isFile()) {
            disposition += "; filename=\"" + field.fileName.toUtf8() + "\"";
            part.setHeader(QNetworkRequest::ContentTypeHeader, field.contentType);
        }
        part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        part.setBody(field.value);
        multi->append(part);
    }
    return multi;
}

HttpReply readReply(QNetworkReply* reply)
{
    HttpReply result;
    // When no HTTP answer came, the attribute is an invalid QVariant and reads as 0.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    // Qt's own error text comes first. A status outside 200 to 299 can also arrive without a Qt
    // error, 304 for example, and the range check makes that a failure too.
    if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
    } else if (result.status < 200 || result.status > 299) {
        result.error = QStringLiteral("HTTP status %1").arg(result.status);
    } else {
        result.ok = true;
    }
    return result;
}

} // namespace

QtHttpClient::QtHttpClient(const QString& caFile)
    : m_extraCas(loadCertificates(caFile))
{
    // Under this policy a redirect waits for redirectAllowed(), which is what lets send() check
    // the target before it is followed.
    m_manager.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

bool QtHttpClient::isAllowedAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url);
}

bool QtHttpClient::isLoopbackHost(const QUrl& url)
{
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    // setAddress() fails on a name and no lookup is made, so a host name that merely resolves to a
    // loopback address does not count.
    return address.setAddress(url.host()) && address.isLoopback();
}

QNetworkRequest QtHttpClient::makeRequest(const HttpRequest& request) const
{
    QNetworkRequest req(request.url);
    for (const auto& [name, value] : request.headers)
        req.setRawHeader(name, value);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    if (!m_extraCas.isEmpty())
        tls.addCaCertificates(m_extraCas);
    req.setSslConfiguration(tls);
    return req;
}

void QtHttpClient::send(const HttpRequest& request, Done done)
{
    if (!isAllowedAddress(request.url)) {
        qCWarning(lcPlatform) << "refused to send to an insecure or invalid address:"
                              << request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        // Still asynchronous, as every other completion.
        QTimer::singleShot(0, &m_manager, [done] {
            done(HttpReply::failure(QStringLiteral("Refused insecure address")));
        });
        return;
    }

    QNetworkRequest req = makeRequest(request);
    QNetworkReply* reply = nullptr;
    if (request.method == HttpRequest::Method::Get) {
        reply = m_manager.get(req);
    } else if (request.encoding == HttpRequest::Encoding::Multipart) {
        QHttpMultiPart* multi = makeMultipart(request);
        reply = m_manager.post(req, multi);
        // The multipart is read while the post is being sent, so it must live as long as the
        // reply; as the reply's child it is freed with it.
        multi->setParent(reply);
    } else {
        // Set after the caller's headers, so it replaces a Content-Type given there.
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = m_manager.post(req, request.urlEncodedBody());
    }

    // abort() also ends in finished, so a refused target reaches the callback as a failed reply.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (isAllowedAddress(target))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
        const HttpReply result = readReply(reply);
        // Deletion is deferred because the reply is still emitting finished; result already holds
        // its own copy of the data.
        reply->deleteLater();
        done(result);
    });
}

} // namespace rummy
