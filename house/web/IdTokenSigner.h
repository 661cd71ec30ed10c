#pragma once
// ID tokens for the e-mail sign-in, signed by the house: base64url(payload) "." base64url(
// HMAC-SHA256(key, payload)), payload {"email":..,"exp":..}. A bare e-mail proves nothing.
#include <QByteArray>
#include <QString>
#include <optional>

namespace house {

class IdTokenSigner {
public:
    explicit IdTokenSigner(QByteArray key) : key_(std::move(key)) {}

    QString mint(const QString& email, qint64 expiresAt) const;
    // The e-mail the token vouches for, when the signature holds and it has not expired.
    std::optional<QString> verify(const QString& token, qint64 now) const;

private:
    QByteArray sign(const QByteArray& payload) const;
    QByteArray key_;
};

}  // namespace house
