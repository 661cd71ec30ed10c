#pragma once
// The HTTPS key endpoint of the encryption set-up, for tests: a throwaway CA and
// loopback certificate made with the openssl command, a QSslServer answering
// POST /BlueBox/CryptoManager with Base64(key + IV) for a known session token.
#include "platform/sfs2x/PacketCipher.h"

#include <QSslServer>
#include <QTemporaryDir>
#include <map>

namespace rummy::sfs2x::test {

class KeyEndpoint : public QObject {
    Q_OBJECT
public:
    explicit KeyEndpoint(QObject* parent = nullptr);

    bool ready() const { return ready_; }
    QString error() const { return error_; }
    quint16 port() const { return server_.serverPort(); }
    QString caFile() const { return dir_.filePath(QStringLiteral("ca.pem")); }
    // A CA that did not sign the server certificate (verification must fail).
    QString otherCaFile() const { return dir_.filePath(QStringLiteral("other-ca.pem")); }

    // Tokens the endpoint accepts; anything else gets HTTP 403.
    void allow(const QString& token);
    const PacketCipher* cipherFor(const QString& token) const;
    int requests() const { return requests_; }
    bool malformedReply = false;  // answer 200 with a body that is not a key

private:
    bool makeCertificates();
    void serve(QTcpSocket* socket);

    QTemporaryDir dir_;
    QSslServer server_;
    bool ready_ = false;
    QString error_;
    std::map<QString, bool> allowed_;
    std::map<QString, PacketCipher> issued_;
    int requests_ = 0;
};

}  // namespace rummy::sfs2x::test
