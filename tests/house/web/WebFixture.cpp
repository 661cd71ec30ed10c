/*
 * Runs a whole house in a temporary directory and talks to it over real HTTPS, one blocking
 * request at a time. SetUp builds settings, store, certificates, server and client in that order,
 * since each later part needs the earlier ones. The request helpers all end in send(), which waits
 * for the reply and unpacks it into a WebReplyData. Tests steer time through now, which the store
 * reads, and can check results behind the web layer by asking the store or reading the SMS outbox
 * file.
 */
#include "WebFixture.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrlQuery>

// Gives an empty array when data is missing or is an object, so callers can ask for the size
// without checking first.
QJsonArray WebReplyData::list() const { return json.value(QStringLiteral("data")).toArray(); }

void WebFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    QString error;
    settings = house::HouseSettings::loadOrCreate(dir.filePath(QStringLiteral("house.ini")), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The lambda reads now on each call, so a test that changes it later moves the store's clock
    // too.
    store = std::make_unique<house::Store>([this] { return now; });
    ASSERT_TRUE(store->open(dir.filePath(QStringLiteral("house.sqlite")), &error)) << error.toStdString();
    // The same certs serve both ends: the server starts with them, and send() trusts their CA.
    ASSERT_TRUE(house::Certificates::ensure(dir.path(), &certs, &error)) << error.toStdString();
    house::HouseWebConfig config;
    config.dataDir = dir.path();
    // Port 0 lets the system pick a free port, so runs side by side do not collide. origin() asks
    // the server which one it got.
    config.httpsPort = 0;
    config.testControl = testControl();
    config.limits = limits();
    web = std::make_unique<house::HouseWeb>(*store, settings, config);
    ASSERT_TRUE(web->start(certs, &error)) << error.toStdString();
    nam = std::make_unique<QNetworkAccessManager>();
}

void WebFixture::TearDown()
{
    // Taken down in reverse order: the client goes before the server it talks to, and the server
    // before the store it was built on.
    nam.reset();
    web.reset();
    store.reset();
}

// Ends in a slash, so the paths added to it must not begin with one.
QString WebFixture::origin() const { return QStringLiteral("https://127.0.0.1:%1/").arg(web->httpsPort()); }

WebReplyData WebFixture::send(QNetworkRequest request, const QByteArray& method, const QByteArray& body,
                              QHttpMultiPart* multipart)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The house's CA is added to the usual ones and verification stays on, so a bad server
    // certificate fails the handshake check below.
    auto cas = tls.caCertificates();
    cas += QSslCertificate::fromPath(certs.caPem);
    tls.setCaCertificates(cas);
    request.setSslConfiguration(tls);
    // Keeps a 303 visible to the test along with its Location, instead of silently following it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A multipart request goes through post, which writes the boundary into the content type
    // itself. The method and body arguments are then ignored.
    QNetworkReply* reply = multipart ? nam->post(request, multipart) : nam->sendCustomRequest(request, method, body);
    // The parts must outlive the upload, so the reply takes ownership and they are deleted
    // together.
    if (multipart) multipart->setParent(reply);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);  // a hung server fails the test, never the suite
    loop.exec();
    WebReplyData out;
    EXPECT_TRUE(reply->isFinished()) << "no reply from the house";
    // Other errors are left alone, because Qt also reports a status such as 409 as a reply error,
    // and some tests expect one.
    EXPECT_NE(reply->error(), QNetworkReply::SslHandshakeFailedError) << reply->errorString().toStdString();
    out.http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    out.location = QString::fromUtf8(reply->rawHeader("Location"));
    // A body that is not JSON, such as the payment page, gives an empty object. Its text is still
    // in body.
    out.json = QJsonDocument::fromJson(out.body).object();
    reply->deleteLater();
    return out;
}

WebReplyData WebFixture::post(const QString& path, const Fields& fields, const QByteArray& source)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) body += '&';
        // Names and values are both encoded, so an & or = inside a value cannot split the form. A
        // single space goes out as %20.
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    // Everything but the slash is encoded, so a ? in the path becomes %3F and does not start a
    // query.
    QNetworkRequest request(QUrl(origin() + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    if (!source.isEmpty()) request.setRawHeader("Requesting-Source", source);
    return send(request, "POST", body);
}

WebReplyData WebFixture::postMultipart(const QString& path, const Fields& fields, const QList<Picture>& pictures)
{
    // Handed over to the reply inside send(), so it is not deleted here.
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    for (const Picture& p : pictures) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(p.field, p.fileName));
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("image/*"));
        part.setBody(p.bytes);
        multipart->append(part);
    }
    QNetworkRequest request(QUrl(origin() + path));
    request.setRawHeader("Requesting-Source", "android");
    return send(request, "POST", {}, multipart);
}

WebReplyData WebFixture::postRaw(const QString& path, const QByteArray& contentType, const QByteArray& body)
{
    QNetworkRequest request(QUrl(origin() + path));
    request.setRawHeader("Requesting-Source", "android");
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return send(request, "POST", body);
}

WebReplyData WebFixture::get(const QString& pathAndQuery, const QByteArray& source)
{
    // The address is not encoded as post() does it, so a query after ? keeps its meaning.
    QNetworkRequest request(QUrl(origin() + pathAndQuery));
    if (!source.isEmpty()) request.setRawHeader("Requesting-Source", source);
    return send(request, "GET", {});
}

// Takes a complete address and sends no Requesting-Source header.
WebReplyData WebFixture::fetch(const QUrl& url, const QByteArray& method, const QByteArray& formBody)
{
    QNetworkRequest request(url);
    if (!formBody.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return send(request, method, formBody);
}

QString WebFixture::registerUser(const QString& name, const QString& mobile, const QString& password)
{
    const auto r = post(QStringLiteral("api/register"), {{QStringLiteral("username"), name},
                                                         {QStringLiteral("mobile_number"), mobile},
                                                         {QStringLiteral("password"), password},
                                                         {QStringLiteral("refer_code"), QStringLiteral(" ")}});
    // A failed registration marks the test as failed but does not stop it; the token returned is
    // then empty.
    EXPECT_EQ(r.status(), QStringLiteral("valid")) << r.message().toStdString();
    return r.data().value(QStringLiteral("auth_token")).toString();
}

QString WebFixture::guestToken()
{
    const auto r = post(QStringLiteral("api/create_guest_login"), {});
    EXPECT_EQ(r.status(), QStringLiteral("valid"));
    return r.data().value(QStringLiteral("auth_token")).toString();
}

QString WebFixture::lastOtp() const
{
    // Only the last line counts, so this must be read before another message goes out. A missing
    // or empty file, or a line without a code, gives an empty string.
    QFile f(dir.filePath(QStringLiteral("sms-outbox.txt")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty()) return {};
    // Matches six digits between a colon with a space and another space. The code stays text, so
    // 042137 keeps its leading zero.
    static const QRegularExpression code(QStringLiteral(": (\\d{6}) "));
    return code.match(lines.last()).captured(1);
}

WebReplyData WebFixture::control(const QString& action, const Fields& fields)
{
    // The empty source leaves the Requesting-Source header out of control calls.
    return post(QStringLiteral("test-control/") + action, fields, {});
}

house::WalletRow WebFixture::wallet(const QString& name)
{
    const auto user = store->users().byName(name);
    EXPECT_TRUE(user);
    // An unknown name fails the test and gives a blank row instead of a crash. A user without a
    // wallet row also reads as blank.
    return user ? store->wallets().of(user->id).value_or(house::WalletRow{}) : house::WalletRow{};
}

// The result is size + 6 bytes long: four in front, the filler, and two at the end. It has a
// JPEG's outer markers but no picture inside.
QByteArray WebFixture::jpeg(int size)
{
    QByteArray bytes("\xFF\xD8\xFF\xE0", 4);
    bytes += QByteArray(size, 'j');
    bytes += QByteArray("\xFF\xD9", 2);
    return bytes;
}
