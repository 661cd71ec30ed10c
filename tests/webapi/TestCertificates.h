/*
 * Generates a self-signed certificate and key for TLS tests by running the openssl command, then
 * loads both PEM files into Qt objects. A failed run or unreadable file is not thrown or logged:
 * the matching object stays null, so callers check ok() before using the result.
 */
#pragma once
// Throwaway self-signed certificates made with the openssl command, for TLS tests.
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>

namespace rummy::test {

struct TestCertificate
{
    // Path inside the caller's directory, set before openssl runs, so a filled path does not prove
    // that the file exists.
    QString certFile;
    QSslCertificate certificate;
    QSslKey key;
    bool ok() const { return !certificate.isNull() && !key.isNull(); }
};

// A self-signed certificate whose subject names `san` (e.g. "IP:127.0.0.1").
inline TestCertificate makeSelfSigned(const QTemporaryDir& dir, const QString& tag, const QString& san)
{
    TestCertificate out;
    const QString key = dir.filePath(tag + QStringLiteral(".key"));
    out.certFile = dir.filePath(tag + QStringLiteral(".pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), out.certFile, QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=rummy-test"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=") + san});
    // A false wait covers both a command that could not start and one still running after 30
    // seconds.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return out;
    QFile c(out.certFile), k(key);
    if (c.open(QIODevice::ReadOnly))
        out.certificate = QSslCertificate(c.readAll(), QSsl::Pem);
    if (k.open(QIODevice::ReadOnly))
        out.key = QSslKey(k.readAll(), QSsl::Ec, QSsl::Pem);
    return out;
}

} // namespace rummy::test
