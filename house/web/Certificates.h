#pragma once
// The house's local certificate authority and its loopback server certificate, made
// with libcrypto at first start (DIR/ca.pem, ca.key, server.pem, server.key; keys 0600)
// and reused after. The client trusts ca.pem, so TLS verification stays on.
#include <QByteArray>
#include <QString>

namespace house {

struct CertificateFiles {
    QString caPem, caKey, serverPem, serverKey;
    QByteArray serverCertificate;  // PEM bytes, loaded
    QByteArray serverPrivateKey;
};

class Certificates {
public:
    // Makes whatever is missing (a new server certificate when the CA is new) and loads.
    static bool ensure(const QString& dir, CertificateFiles* out, QString* error);
};

}  // namespace house
