/*
 * Keeps a small certificate chain on disk: a self-signed CA and one server certificate for the
 * loopback names, both on P-256 keys. Certificates::ensure reads the four PEM files, builds with
 * makeCertificate whatever fails to load or no longer fits, writes it back and hands out the
 * server pair as PEM bytes. The CA is settled before the server certificate, because the second is
 * checked against and signed with the first. OpenSSL objects travel in owning pointers, and a null
 * one stands for a failed load or build.
 */
#include "house/web/Certificates.h"

#include <QDir>
#include <QFile>

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace house {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

Key newKey()
{
    return Key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
}

// Builds one extension from OpenSSL's text syntax and appends it. The context carries issuer and
// subject because values such as "hash" and "keyid:always" are computed from those certificates
// rather than from the text. X509_add_ext stores a copy, so the local extension is freed either
// way.
bool addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// Makes and signs one certificate for the public half of key. With a null issuer the certificate
// is its own signer and key signs it, which is how the CA is made; otherwise issuer and issuerKey
// must belong together. Returns null when an extension or the signature fails.
Cert makeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool ca)
{
    Cert cert(X509_new(), &X509_free);
    // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // Clearing the top bit keeps the serial a positive number that fits 16 bytes: a first byte of
    // 0xff becomes 0x7f.
    serial[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Starting an hour in the past tolerates a client clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), (ca ? 3650L : 825L) * 24 * 3600);
    // The key must be set before the extensions are added, since the subject key identifier is a
    // hash of it.
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Rummy House"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    bool ok = true;
    if (ca) {
        // pathlen:0 lets this CA sign end certificates but no further CAs. The key identifier
        // added here is what the server certificate's authority key identifier refers to.
        ok = addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
             addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign") &&
             addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        ok = addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
             addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyAgreement") &&
             addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
             addExtension(cert.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1") &&
             addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    // Signing comes last because the signature covers every field and extension set above.
    if (!ok || X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) <= 0) return Cert(nullptr, &X509_free);
    return cert;
}

// Copies the text out, since the pointer refers to memory the BIO owns and the callers free the
// BIO right after.
QByteArray bioText(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(size));
}

// No cipher or passphrase is given, so loadKey can read the result back without a prompt.
QByteArray keyPem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    const QByteArray out = bioText(bio);
    BIO_free(bio);
    return out;
}

QByteArray certPem(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    const QByteArray out = bioText(bio);
    BIO_free(bio);
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes, bool secret)
{
    QFile f(path);
    // Secret files are created owner-only before any byte is written.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Permissions are narrowed while the file is still empty; if that fails, the key is not
    // written at all.
    if (secret && !f.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) return false;
    return f.write(bytes) == bytes.size() && f.flush();
}

// An unreadable file gives empty bytes, from which loadKey and loadCert return null, so ensure
// handles absent and damaged files alike.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Key loadKey(const QByteArray& pem)
{
    BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    Key key(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr), &EVP_PKEY_free);
    BIO_free(bio);
    return key;
}

Cert loadCert(const QByteArray& pem)
{
    BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    Cert cert(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr), &X509_free);
    BIO_free(bio);
    return cert;
}

}  // namespace

// out must not be null and is filled only on success; error may be null.
bool Certificates::ensure(const QString& dir, CertificateFiles* out, QString* error)
{
    const QDir d(dir);
    CertificateFiles f{d.filePath(QStringLiteral("ca.pem")), d.filePath(QStringLiteral("ca.key")),
                       d.filePath(QStringLiteral("server.pem")), d.filePath(QStringLiteral("server.key")), {}, {}};
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    Key caKey = loadKey(readFile(f.caKey));
    Cert ca = loadCert(readFile(f.caPem));
    bool newCa = false;
    // Key and certificate are replaced as a pair, even if just one of them failed to load.
    if (!caKey || !ca) {
        caKey = newKey();
        if (!caKey) return fail(QStringLiteral("cannot make the CA key"));
        ca = makeCertificate(caKey.get(), "Rummy House Local CA", nullptr, nullptr, true);
        if (!ca) return fail(QStringLiteral("cannot make the CA certificate"));
        if (!writeFile(f.caKey, keyPem(caKey.get()), true) || !writeFile(f.caPem, certPem(ca.get()), false))
            return fail(QStringLiteral("cannot write the CA files in %1").arg(dir));
        newCa = true;
    }
    Key serverKey = loadKey(readFile(f.serverKey));
    Cert server = loadCert(readFile(f.serverPem));
    // Checks the signature alone, which exposes a server certificate left over from another CA.
    const bool signedByCa = server && X509_verify(server.get(), caKey.get()) == 1;
    // Renewed a month before it runs out, so a long-lived data folder keeps working.
    time_t soon = time(nullptr) + 30L * 24 * 3600;
    // With 825 days of validity, the first call after about day 795 makes a new certificate. A
    // comparison that fails returns 0 and also counts as not fresh.
    const bool fresh = server && X509_cmp_time(X509_get0_notAfter(server.get()), &soon) > 0;
    if (newCa || !serverKey || !server || !signedByCa || !fresh) {
        serverKey = newKey();
        if (!serverKey) return fail(QStringLiteral("cannot make the server key"));
        server = makeCertificate(serverKey.get(), "localhost", ca.get(), caKey.get(), false);
        if (!server) return fail(QStringLiteral("cannot make the server certificate"));
        if (!writeFile(f.serverKey, keyPem(serverKey.get()), true) ||
            !writeFile(f.serverPem, certPem(server.get()), false))
            return fail(QStringLiteral("cannot write the server certificate in %1").arg(dir));
    }
    // Encoded from the objects in hand, so reused and newly made certificates take the same path.
    f.serverCertificate = certPem(server.get());
    f.serverPrivateKey = keyPem(serverKey.get());
    *out = f;
    return true;
}

}  // namespace house
