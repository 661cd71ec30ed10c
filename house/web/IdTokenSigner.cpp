/*
 * Mints and checks e-mail tokens without storing them: the signature is all that ties a token to
 * this key. mint signs the JSON payload. verify recomputes the signature over the decoded bytes
 * before it reads any field.
 */
#include "house/web/IdTokenSigner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

#include <openssl/crypto.h>

namespace house {

namespace {
// This alphabet has no dot, so the first dot in a token is the separator.
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
}

QByteArray IdTokenSigner::sign(const QByteArray& payload) const
{
    return QMessageAuthenticationCode::hash(payload, key_, QCryptographicHash::Sha256);
}

QString IdTokenSigner::mint(const QString& email, qint64 expiresAt) const
{
    QJsonObject o{{QStringLiteral("email"), email.trimmed().toLower()}, {QStringLiteral("exp"), expiresAt}};
    const QByteArray payload = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(payload.toBase64(kBase64) + '.' + sign(payload).toBase64(kBase64));
}

std::optional<QString> IdTokenSigner::verify(const QString& token, qint64 now) const
{
    // Anybody can compute a signature with an empty key, so none is accepted.
    if (key_.isEmpty()) return std::nullopt;
    const QByteArray raw = token.toLatin1();
    const int dot = raw.indexOf('.');
    if (dot <= 0) return std::nullopt;
    const auto payload = QByteArray::fromBase64Encoding(raw.left(dot), kBase64);
    const auto signature = QByteArray::fromBase64Encoding(raw.mid(dot + 1), kBase64);
    if (!payload || !signature) return std::nullopt;
    const QByteArray expected = sign(payload.decoded);
    // The sizes must match first, as the constant-time compare reads expected.size() bytes from
    // both.
    if (signature.decoded.size() != expected.size() ||
        CRYPTO_memcmp(signature.decoded.constData(), expected.constData(), expected.size()) != 0)
        return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(payload.decoded).object();
    // With exp 1000, now 999 passes and 1000 does not; a missing exp reads as 0.
    if (o.value(QStringLiteral("exp")).toInteger() <= now) return std::nullopt;
    const QString email = o.value(QStringLiteral("email")).toString();
    if (email.isEmpty()) return std::nullopt;
    return email;
}

}  // namespace house
