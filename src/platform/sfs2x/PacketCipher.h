#pragma once
// AES-128-CBC with PKCS#7 padding. Every frame body is enciphered on its own,
// each starting from the session IV (chaining never carries over frames).
#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace rummy::sfs2x {

class PacketCipher {
public:
    PacketCipher(QByteArray key16, QByteArray iv16);
    // The key endpoint's reply: Base64 of key (16 bytes) then IV (16 bytes).
    static std::optional<PacketCipher> fromKeyReply(QByteArrayView body);

    QByteArray encrypt(QByteArrayView plain) const;
    std::optional<QByteArray> decrypt(QByteArrayView cipher) const;

    const QByteArray& key() const { return key_; }
    const QByteArray& iv() const { return iv_; }

private:
    QByteArray key_;
    QByteArray iv_;
};

}  // namespace rummy::sfs2x
