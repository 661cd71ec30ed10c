#pragma once
// The key exchange of the encryption set-up: POST SessToken=<session token> to
// https://host:port/BlueBox/CryptoManager and read Base64(key + IV). TLS is
// always verified; the CA file (when given) is added to the system's set.
#include "platform/sfs2x/PacketCipher.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace rummy::sfs2x {

class CryptoKeyRequest : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(std::optional<PacketCipher> cipher, QString error)>;

    explicit CryptoKeyRequest(QObject* parent = nullptr);
    ~CryptoKeyRequest() override;

    // One request at a time; a new start() abandons the previous one silently.
    void start(const QString& host, quint16 port, const QString& caFile, const QString& sessionToken, Done done);
    void abandon();

private:
    void finished(QNetworkReply* reply);

    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    Done done_;
};

}  // namespace rummy::sfs2x
