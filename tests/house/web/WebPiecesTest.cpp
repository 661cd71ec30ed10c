/*
 * Checks the small building blocks of the house web side one at a time: rupee amounts, password
 * hashes, signed tokens, format checks, certificates, settings and PNG output. No server is
 * started and no state passes from one test to the next. The certificate and settings tests each
 * work in a temporary folder of their own and call the creating function twice on it, so that what
 * a second start loads can be compared with what the first one made.
 */
#include "house/web/Certificates.h"
#include "house/web/HouseSettings.h"
#include "house/web/IdTokenSigner.h"
#include "house/web/Money.h"
#include "house/web/PasswordHasher.h"
#include "house/web/PngWriter.h"
#include "house/web/Validation.h"

#include <QFileInfo>
#include <QSslCertificate>
#include <QSslError>
#include <QSslKey>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace house;

TEST(MoneyTest, ParsesRupeeTextToPaise)
{
    // Spaces around the number are dropped and a short fraction is padded: "100.5" gives 10050
    // paise, "100.05" gives 10005. A third decimal, a sign, an exponent, a missing whole part or
    // ten digits give nullopt, not a rounded or clipped amount.
    const struct {
        const char* text;
        std::optional<qint64> paise;
    } cases[] = {{"100", 10000}, {" 100 ", 10000}, {"100.5", 10050}, {"100.05", 10005}, {"0", 0},
                 {"100.555", std::nullopt}, {"-5", std::nullopt}, {"1e3", std::nullopt}, {"", std::nullopt},
                 {"abc", std::nullopt}, {"1234567890", std::nullopt}, {".5", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(Money::parseRupees(QLatin1String(c.text)), c.paise) << c.text;
}

TEST(MoneyTest, WritesShortestRupeeText)
{
    EXPECT_EQ(Money::rupeesText(45000), QStringLiteral("450"));
    EXPECT_EQ(Money::rupeesText(45050), QStringLiteral("450.5"));
    EXPECT_EQ(Money::rupeesText(45005), QStringLiteral("450.05"));
    EXPECT_EQ(Money::rupeesText(-250), QStringLiteral("-2.5"));
    // 2 % of 45000 paise is exactly 900, while 2 % of 25 is 0.5 and tests the tie.
    EXPECT_EQ(Money::percentOf(45000, 2.0), 900);
    EXPECT_EQ(Money::percentOf(25, 2.0), 1);  // half a paisa rounds up
}

TEST(PasswordHasherTest, SaltedAndVerifiable)
{
    const QString a = PasswordHasher::hash(QStringLiteral("secret"), 1000);
    const QString b = PasswordHasher::hash(QStringLiteral("secret"), 1000);
    // Equal passwords must give different hashes, so a stored hash can't be checked by hashing
    // again and comparing; verify() has to do it. It also returns false for stored text that is
    // not a hash.
    EXPECT_NE(a, b);
    EXPECT_TRUE(PasswordHasher::verify(QStringLiteral("secret"), a));
    EXPECT_FALSE(PasswordHasher::verify(QStringLiteral("Secret"), a));
    EXPECT_FALSE(PasswordHasher::verify(QStringLiteral("secret"), QStringLiteral("secret")));
    EXPECT_FALSE(PasswordHasher::verify(QStringLiteral(""), QString()));
}

TEST(IdTokenSignerTest, VouchesOnlyForItsOwnUnexpiredTokens)
{
    const IdTokenSigner signer(QByteArray(32, 'k'));
    const IdTokenSigner other(QByteArray(32, 'x'));
    const QString token = signer.mint(QStringLiteral("A@B.com"), 1000);
    // The expiry is exclusive: a token minted with 1000 still verifies at 999 and is refused at
    // 1000. The address comes back in lower case, whatever case it was minted with.
    EXPECT_EQ(signer.verify(token, 999), QStringLiteral("a@b.com"));
    EXPECT_FALSE(signer.verify(token, 1000));
    EXPECT_FALSE(other.verify(token, 999));
    EXPECT_FALSE(IdTokenSigner(QByteArray()).verify(token, 999));
    EXPECT_FALSE(signer.verify(QStringLiteral("."), 0));
}

TEST(ValidationTest, Formats)
{
    EXPECT_TRUE(Validation::isMobile(QStringLiteral("9876543210")));
    EXPECT_FALSE(Validation::isMobile(QStringLiteral("5876543210")));
    EXPECT_FALSE(Validation::isMobile(QStringLiteral("987654321")));
    EXPECT_TRUE(Validation::isPan(QStringLiteral("ABCDE1234F")));
    EXPECT_FALSE(Validation::isPan(QStringLiteral("ABCDE12345")));
    EXPECT_TRUE(Validation::isAadhaar(QStringLiteral("234567890123")));
    EXPECT_FALSE(Validation::isAadhaar(QStringLiteral("034567890123")));
    EXPECT_TRUE(Validation::isIfsc(QStringLiteral("HDFC0001234")));
    EXPECT_FALSE(Validation::isIfsc(QStringLiteral("HDFC1001234")));
    // The leading marker bytes are enough for a match; the two x characters are filler, not
    // picture data.
    EXPECT_TRUE(Validation::isJpeg(QByteArray("\xFF\xD8\xFF\xE0xx", 6)));
    EXPECT_FALSE(Validation::isJpeg(QByteArray("\x89PNG")));
}

TEST(CertificatesTest, MadeOnceKeysPrivateAndServerSignedForLoopback)
{
    QTemporaryDir dir;
    CertificateFiles first, second;
    QString error;
    ASSERT_TRUE(Certificates::ensure(dir.path(), &first, &error)) << error.toStdString();
    // With the owner's read and write bits masked out nothing may remain, so a group, other or
    // execute bit on either key file fails the test.
    for (const QString& key : {first.caKey, first.serverKey})
        EXPECT_EQ(QFileInfo(key).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                  QFileDevice::Permissions()) << key.toStdString();
    // The second call must reuse the files in the folder; a newly made certificate would not
    // compare equal.
    ASSERT_TRUE(Certificates::ensure(dir.path(), &second, &error));
    EXPECT_EQ(first.serverCertificate, second.serverCertificate);
    const auto ca = QSslCertificate::fromPath(first.caPem);
    ASSERT_EQ(ca.size(), 1);
    const QSslCertificate server(first.serverCertificate);
    QList<QSslCertificate> chain{server, ca.first()};
    const auto errors = QSslCertificate::verify(chain, QStringLiteral("127.0.0.1"));
    // The CA is not in the system store, so only "self-signed in chain"-type errors may remain.
    for (const QSslError& e : errors) {
        EXPECT_NE(e.error(), QSslError::HostNameMismatch);
        EXPECT_NE(e.error(), QSslError::CertificateSignatureFailed);
    }
    EXPECT_FALSE(QSslKey(first.serverPrivateKey, QSsl::Ec).isNull());
}

TEST(HouseSettingsTest, SecretsAreGeneratedOnceAndFileIsPrivate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("house.ini"));
    const HouseSettings first = HouseSettings::loadOrCreate(path);
    const HouseSettings again = HouseSettings::loadOrCreate(path);
    EXPECT_EQ(first.zonePassword.size(), 6);
    EXPECT_EQ(first.captcha.size(), 18);
    EXPECT_EQ(first.zonePassword, again.zonePassword);
    EXPECT_EQ(first.captcha, again.captcha);
    EXPECT_EQ(first.idTokenKey, again.idTokenKey);
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
}

TEST(PngWriterTest, WritesAValidSignatureAndSize)
{
    const QByteArray png = PngWriter::encode(3, 2, [](int x, int y) { return quint32(x * 100 + y); });
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    // After the 8-byte signature and a 4-byte chunk length, the chunk type starts at offset 12.
    // Width fills bytes 16 to 19 and height 20 to 23, high byte first, so small sizes show in
    // bytes 19 and 23.
    EXPECT_EQ(png.mid(12, 4), QByteArray("IHDR"));
    EXPECT_EQ(quint8(png[19]), 3);
    EXPECT_EQ(quint8(png[23]), 2);
    EXPECT_TRUE(png.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)));
}
