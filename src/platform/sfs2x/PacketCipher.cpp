/*
 * Encrypts and decrypts whole bodies through OpenSSL with a fixed key and IV. Both directions
 * share run(), which builds a new context per call, so no state passes between bodies.
 */
#include "platform/sfs2x/PacketCipher.h"

#include <openssl/evp.h>

#include <memory>

namespace rummy::sfs2x {

namespace {
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<QByteArray> run(bool encrypt, const QByteArray& key, const QByteArray& iv, QByteArrayView in)
{
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding can add a full block: 16 bytes of plain text become 32. Update writes n bytes and
    // Final adds the tail after them, then the array is cut to n + tail.
    QByteArray out(in.size() + 16, Qt::Uninitialized);
    int n = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(in.data()), int(in.size())) != 1)
        return std::nullopt;
    // When decrypting, this is where bad padding shows up, often the sign of a wrong key.
    if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1)
        return std::nullopt;
    out.resize(n + tail);
    return out;
}
}  // namespace

PacketCipher::PacketCipher(QByteArray key16, QByteArray iv16) : key_(std::move(key16)), iv_(std::move(iv16))
{
    // run() passes bare pointers, and OpenSSL reads 16 bytes from each, so both arrays must have
    // that length.
    key_.resize(16, '\0');
    iv_.resize(16, '\0');
}

std::optional<PacketCipher> PacketCipher::fromKeyReply(QByteArrayView body)
{
    const auto decoded = QByteArray::fromBase64Encoding(body.trimmed().toByteArray(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != 32)
        return std::nullopt;
    return PacketCipher(decoded.decoded.left(16), decoded.decoded.mid(16, 16));
}

// Failure comes back as an empty array; real ciphertext is at least 16 bytes, even for empty
// input.
QByteArray PacketCipher::encrypt(QByteArrayView plain) const
{
    return run(true, key_, iv_, plain).value_or(QByteArray());
}

std::optional<QByteArray> PacketCipher::decrypt(QByteArrayView cipher) const
{
    // Padded CBC output is a non-zero multiple of 16: 32 bytes go on, 20 are refused.
    if (cipher.isEmpty() || cipher.size() % 16 != 0)
        return std::nullopt;
    return run(false, key_, iv_, cipher);
}

}  // namespace rummy::sfs2x
