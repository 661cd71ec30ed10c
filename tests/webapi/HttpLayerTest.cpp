// The HTTP layer on real loopback sockets: what goes on the wire, which
// addresses it accepts, and that TLS is verified with the configured CA.
#include "LoopbackHttpServer.h"
#include "TestCertificates.h"
#include "WebApiFixture.h"

#include "webapi/ApiMethods.h"
#include "webapi/ApiRequest.h"

#include <QTcpServer>

namespace rummy::test {
namespace {

// Adds to the web API fixture a blocking send and a scratch directory. Each test gets a fresh
// instance, so requests recorded by one test can't reach the counts checked in another.
class HttpLayerTest : public WebApiTest
{
protected:
    // Sends through `client` and waits for the reply.
    std::optional<HttpReply> exchange(HttpClient& client, const HttpRequest& request)
    {
        // An empty result means the callback never ran before runUntil gave up. That differs from
        // a reply with ok == false, so callers first assert that there is a reply and only then
        // look at how it ended.
        std::optional<HttpReply> got;
        client.send(request, [&](const HttpReply& r) { got = r; });
        if (!runUntil([&] { return got.has_value(); }))
            return std::nullopt;
        return got;
    }

    // Holds the certificate and key files made by the TLS tests. The directory and its contents
    // are deleted with the fixture, after the test's own servers and clients have gone.
    QTemporaryDir dir;
};

struct AddressCase
{
    const char* url;
    bool allowed;
};

TEST_F(HttpLayerTest, PlainHttpOnlyForLoopbackHosts)
{
    // Any https address passes, whatever its host. Plain http passes for the whole 127.x.x.x
    // range, localhost and [::1], but not for a private address such as 10.0.0.1. The host
    // 127.0.0.1.example.com only starts like a loopback address, so a prefix match on the text
    // would wrongly accept it. ftp is refused even on loopback, and so is an empty URL.
    const AddressCase cases[] = {
        {"https://api.example.com/", true},   {"https://10.1.2.3:8443/", true},
        {"http://127.0.0.1:9000/", true},      {"http://127.8.0.1/", true},
        {"http://localhost/api/login", true},  {"http://[::1]:80/", true},
        {"http://example.com/", false},        {"http://10.0.0.1/", false},
        {"http://127.0.0.1.example.com/", false}, {"ftp://127.0.0.1/", false},
        {"", false},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed URL
    // tells which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(QtHttpClient::isAllowedAddress(QUrl(QString::fromLatin1(c.url))), c.allowed) << c.url;
}

TEST_F(HttpLayerTest, InsecureAddressFailsWithoutConnecting)
{
    // The .invalid top-level domain is reserved and doesn't resolve, so this request can't reach a
    // real host even if the address check were removed.
    HttpRequest request = HttpRequest::post(QUrl(QStringLiteral("http://rummy.invalid/api/login")));
    request.addField(QStringLiteral("password"), QStringLiteral("secret"));
    const auto reply = exchange(*http, request);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    // A failed name lookup would also give ok == false. Only this exact text shows that the
    // address rule stopped the request before any connection was tried.
    EXPECT_EQ(reply->error, QStringLiteral("Refused insecure address"));
}

TEST_F(HttpLayerTest, UrlEncodedFormKeepsOrderAndEveryCharacter)
{
    server.route("echo", R"({"status":"valid"})");
    HttpRequest request = HttpRequest::post(QUrl(server.origin() + QStringLiteral("echo")));
    // Each value is one that a careless encoder would damage: a lone blank, an empty value, a
    // plus, the separators & and =, a character outside ASCII, and a percent sign. The last pair
    // also has a blank in its name.
    const QList<std::pair<QString, QString>> fields = {
        {QStringLiteral("blank"), QStringLiteral(" ")},     {QStringLiteral("empty"), QString()},
        {QStringLiteral("plus"), QStringLiteral("1+1")},     {QStringLiteral("amp"), QStringLiteral("a&b=c")},
        {QStringLiteral("rupee"), QStringLiteral("\u20B9 10")}, {QStringLiteral("a b"), QStringLiteral("x%y")},
    };
    for (const auto& [n, v] : fields)
        request.addField(n, v);
    request.setHeader("Requesting-Source", "android-test");
    const auto reply = exchange(*http, request);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok) << reply->error.toStdString();
    ASSERT_EQ(server.requests().size(), 1);
    const RecordedRequest& got = server.requests().first();
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(got.header("requesting-source"), "android-test");
    // Comparing the whole list checks order as well as content. The decoder reads both + and %20
    // as a blank, so this line can't tell which was sent; the raw body check below does that.
    EXPECT_EQ(got.formFields(), fields);
    // A blank is %20 and a plus %2B, so any form parser reads them back alike.
    EXPECT_TRUE(got.body.startsWith("blank=%20&empty=&plus=1%2B1&")) << got.body.toStdString();
}

TEST_F(HttpLayerTest, MultipartCarriesTextAndFilePartsInOrder)
{
    server.route("upload", R"({"status":"valid"})");
    HttpRequest request = HttpRequest::post(QUrl(server.origin() + QStringLiteral("upload")));
    request.addField(QStringLiteral("auth_token"), QStringLiteral("t"));
    // The length is given because the data contains a zero byte. Without it QByteArray would stop
    // there and keep two bytes instead of four, and the test would no longer cover binary content.
    request.addFile(QStringLiteral("file"), QStringLiteral("proofpic.jpg"), "image/*", QByteArray("\xFF\xD8\x00\x01", 4));
    // A text field added after the file shows that parts go out in the order they were added, not
    // with all text fields first.
    request.addField(QStringLiteral("after"), QStringLiteral("x"));
    ASSERT_TRUE(exchange(*http, request));
    ASSERT_EQ(server.requests().size(), 1);
    const auto parts = server.requests().first().parts();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].name, "auth_token");
    EXPECT_EQ(parts[0].body, "t");
    EXPECT_EQ(parts[1].name, "file");
    EXPECT_EQ(parts[1].fileName, "proofpic.jpg");
    EXPECT_EQ(parts[1].contentType, "image/*");
    EXPECT_EQ(parts[1].body, QByteArray("\xFF\xD8\x00\x01", 4));
    EXPECT_EQ(parts[2].name, "after");
}

TEST_F(HttpLayerTest, GetHasNoBodyAndHttpErrorStatusIsAFailure)
{
    // The body claims success while the status is 500. The client has to judge by the status, so
    // ok must be false even though the body would parse as a valid answer.
    server.route("missing", CannedReply{500, R"({"status":"valid"})"});
    const auto reply = exchange(*http, HttpRequest::get(QUrl(server.origin() + QStringLiteral("missing"))));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->status, 500);
    EXPECT_FALSE(reply->error.isEmpty());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, "GET");
    EXPECT_TRUE(server.requests().first().body.isEmpty());
}

TEST_F(HttpLayerTest, EndpointPathsKeepTheirTrailingBlankPercentEncoded)
{
    const QString origin = QStringLiteral("https://api.example.com/");
    // The blank at the end of the constant is part of the path the service expects. Trimming it,
    // as URL parsing may do with a raw string, would address another endpoint.
    EXPECT_EQ(ApiRequest::endpoint(origin, Constants::API_METHODS::REPORT_A_PROBLEM).toEncoded(),
              "https://api.example.com/api/report_a_problem%20");
    EXPECT_EQ(ApiRequest::endpoint(origin, Constants::API_METHODS::ENQUIRY_FORM).toEncoded(),
              "https://api.example.com/api/submit_get_quote_request%20");
    EXPECT_EQ(ApiRequest::endpoint(QStringLiteral("https://h:1"), QStringLiteral("api/login")).toEncoded(),
              "https://h:1/api/login");
    // The constant already carries the question mark and the parameter name, so the version is
    // simply appended. The question mark must survive as the start of the query, while the blank
    // in "1.0 beta" becomes %20.
    EXPECT_EQ(ApiRequest::endpoint(origin, Constants::API_METHODS::CHECK_VERSION + QStringLiteral("1.0 beta")).toEncoded(),
              "https://api.example.com/api/check_for_version_update?current_version=1.0%20beta");

    // And on the wire.
    server.route("api/report_a_problem%20", R"({"status":"valid"})");
    // No origin is passed here, so the request has to pick up the one configured by the fixture to
    // arrive at the test server.
    const auto request = ApiRequest::post(Constants::API_METHODS::REPORT_A_PROBLEM, {{QStringLiteral("message"), QStringLiteral("m")}});
    ASSERT_TRUE(request);
    const auto reply = exchange(*http, *request);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok);
    ASSERT_EQ(server.requests().size(), 1);
    // The server records the target undecoded, so this sees the %20 itself and not a blank that
    // was decoded on arrival.
    EXPECT_EQ(server.requests().first().target, "/api/report_a_problem%20");
}

TEST_F(HttpLayerTest, ClosedPortFails)
{
    // Listening on port 0 makes the system choose a free port. Closing the listener again leaves a
    // port number on which connections are refused, without relying on a fixed number being
    // unused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    const auto reply = exchange(*http, HttpRequest::get(QUrl(QStringLiteral("https://127.0.0.1:%1/api/avatars").arg(port))));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_FALSE(reply->error.isEmpty());
}

TEST_F(HttpLayerTest, UntrustedCertificateFailsAndNothingIsDelivered)
{
    // The certificate names the right address, so the lack of trust is the only reason left for
    // the handshake to fail. The fixture's client has not been given this certificate.
    const TestCertificate cert = makeSelfSigned(dir, QStringLiteral("loopback"), QStringLiteral("IP:127.0.0.1"));
    ASSERT_TRUE(cert.ok());
    LoopbackHttpServer tls(cert.certificate, cert.key);
    tls.route("api/profile", R"({"status":"valid"})");
    HttpRequest request = HttpRequest::post(QUrl(tls.origin() + QStringLiteral("api/profile")));
    request.addField(QStringLiteral("auth_token"), QStringLiteral("tok-secret"));
    const auto reply = exchange(*http, request);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_TRUE(tls.requests().isEmpty());
    // On a TLS server the raw bytes are those read after decryption. Finding no token here means
    // that not even an incomplete request came through, which the request list alone would not
    // show.
    EXPECT_FALSE(tls.rawBytes().contains("tok-secret"));
}

TEST_F(HttpLayerTest, ConfiguredCaFileIsTrusted)
{
    const TestCertificate cert = makeSelfSigned(dir, QStringLiteral("loopback"), QStringLiteral("IP:127.0.0.1"));
    ASSERT_TRUE(cert.ok());
    LoopbackHttpServer tls(cert.certificate, cert.key);
    tls.route("api/profile", R"({"status":"valid"})");
    // A self-signed certificate is its own issuer, so the same file can serve as the CA file. This
    // is the success case matching the untrusted one above: same server setup, different client.
    QtHttpClient trusting(cert.certFile);
    EXPECT_EQ(trusting.trustedExtraCertificates(), 1);
    HttpRequest request = HttpRequest::post(QUrl(tls.origin() + QStringLiteral("api/profile")));
    request.addField(QStringLiteral("auth_token"), QStringLiteral("tok"));
    const auto reply = exchange(trusting, request);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok) << reply->error.toStdString();
    ASSERT_EQ(tls.requests().size(), 1);
    EXPECT_EQ(tls.requests().first().formValue(QStringLiteral("auth_token")), QStringLiteral("tok"));
}

TEST_F(HttpLayerTest, TrustedCertificateForAnotherHostFails)
{
    // The client trusts this certificate, but it is issued for other.invalid while the connection
    // goes to 127.0.0.1. Adding a CA must not switch off the host check.
    const TestCertificate cert = makeSelfSigned(dir, QStringLiteral("other"), QStringLiteral("DNS:other.invalid"));
    ASSERT_TRUE(cert.ok());
    LoopbackHttpServer tls(cert.certificate, cert.key);
    QtHttpClient trusting(cert.certFile);
    const auto reply = exchange(trusting, HttpRequest::get(QUrl(tls.origin() + QStringLiteral("api/avatars"))));
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_TRUE(tls.requests().isEmpty());
}

TEST_F(HttpLayerTest, PlainServerOnAnHttpsAddressSeesNoCleartext)
{
    // The plain listener gets only the TLS greeting, never the request.
    const QString httpsOrigin = QStringLiteral("https://127.0.0.1:%1/").arg(server.port());
    HttpRequest request = HttpRequest::post(QUrl(httpsOrigin + QStringLiteral("api/login")));
    request.addField(QStringLiteral("password"), QStringLiteral("hunter2"));
    request.setHeader("Requesting-Source", "android-test");
    const auto reply = exchange(*http, request);
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_TRUE(server.requests().isEmpty());
    // The request list stays empty for an incomplete request too, so the raw bytes are searched as
    // well: for the form value, the method and the custom header.
    EXPECT_FALSE(server.rawBytes().contains("hunter2"));
    EXPECT_FALSE(server.rawBytes().contains("POST"));
    EXPECT_FALSE(server.rawBytes().contains("Requesting-Source"));
}

TEST_F(HttpLayerTest, UnreadableCaFileLeavesOnlyTheSystemTrust)
{
    // The file is never created. Construction must still succeed, with no extra certificates
    // counted.
    QtHttpClient client(dir.filePath(QStringLiteral("absent.pem")));
    EXPECT_EQ(client.trustedExtraCertificates(), 0);
}

} // namespace
} // namespace rummy::test

namespace rummy::test {
namespace {

TEST_F(HttpLayerTest, RedirectsFollowTheAddressRule)
{
    // The server pastes extra headers into its response as they are, so each one has to bring its
    // own CRLF.
    server.route("to-insecure", CannedReply{302, {}, "text/plain", "Location: http://rummy.invalid/steal\r\n"});
    server.route("to-loopback", CannedReply{302, {}, "text/plain", "Location: " + server.origin().toUtf8() + "final\r\n"});
    server.route("final", R"({"status":"valid"})");
    const auto refused = exchange(*http, HttpRequest::get(QUrl(server.origin() + QStringLiteral("to-insecure"))));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok);
    const auto followed = exchange(*http, HttpRequest::get(QUrl(server.origin() + QStringLiteral("to-loopback"))));
    ASSERT_TRUE(followed);
    EXPECT_TRUE(followed->ok) << followed->error.toStdString();
    // The redirect replies have an empty body, so this text can only come from the "final" route,
    // which shows that the second request was made.
    EXPECT_EQ(followed->body, R"({"status":"valid"})");
}

} // namespace
} // namespace rummy::test

namespace rummy::test {
namespace {

TEST_F(HttpLayerTest, CallsAgainstAWrongCertificateOrAClosedPortFailAsTransportFailures)
{
    const TestCertificate cert = makeSelfSigned(dir, QStringLiteral("wrong"), QStringLiteral("IP:127.0.0.1"));
    ASSERT_TRUE(cert.ok());
    LoopbackHttpServer tls(cert.certificate, cert.key);
    // Every path would get a valid answer if the handshake went through, so a certificate that was
    // wrongly accepted would show up as a successful login.
    tls.setFallback(CannedReply{200, R"({"status":"valid","message":"should never arrive"})"});
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const QString closed = QStringLiteral("https://127.0.0.1:%1/").arg(probe.serverPort());
    probe.close();

    // The same expectations hold for both origins: callers see one kind of transport failure,
    // whether the handshake or the connection failed.
    for (const QString& origin : {tls.origin(), closed}) {
        useOrigin(origin);
        // The recorder keeps what the previous round logged, and the checks below compare exact
        // lists and counts.
        ui.calls.clear();
        ui.alerts.clear();
        // Logs only: the loader comes and goes, nothing else.
        ASSERT_TRUE(run(api->Login(QStringLiteral("ravi"), QStringLiteral("hunter2"), {})));
        EXPECT_EQ(ui.calls, (QStringList{QStringLiteral("loader validating"), QStringLiteral("hideLoader")}));
        // Shows the transport error text.
        ASSERT_TRUE(run(api->VerifyMobileNumber(QStringLiteral("9876543210"), QStringLiteral("123456"))));
        // Exactly one alert also confirms that the failed Login before it raised none, since the
        // list was cleared ahead of both calls.
        ASSERT_EQ(ui.alerts.size(), 1) << origin.toStdString();
        EXPECT_FALSE(ui.alerts.first().message.isEmpty());
        EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
    }
    EXPECT_TRUE(tls.requests().isEmpty());
    EXPECT_FALSE(tls.rawBytes().contains("hunter2"));
}

} // namespace
} // namespace rummy::test
