#pragma once
// HttpClient over QNetworkAccessManager. TLS peer verification is always on;
// the deployment's CA file is added to the trusted set. A plain http:// address
// is accepted only for a loopback host; anything else is refused unsent.
#include "platform/http/HttpClient.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>

namespace rummy {

class QtHttpClient : public HttpClient
{
public:
    // `caFile`: a PEM file of extra trusted certificates; empty for none.
    explicit QtHttpClient(const QString& caFile = {});

    void send(const HttpRequest& request, Done done) override;

    // https:// anywhere, http:// only to a loopback host.
    static bool isAllowedAddress(const QUrl& url);
    // "localhost" or a loopback address.
    static bool isLoopbackHost(const QUrl& url);
    int trustedExtraCertificates() const { return int(m_extraCas.size()); }

private:
    QNetworkRequest makeRequest(const HttpRequest& request) const;

    QNetworkAccessManager m_manager;
    QList<QSslCertificate> m_extraCas;
};

} // namespace rummy
