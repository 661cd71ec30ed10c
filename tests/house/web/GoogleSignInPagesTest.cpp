// The local Google sign-in stand-in: the chooser, the code back to the app's loopback
// address, the token trade checked by PKCE, and an ID token that "api/email_login" takes.
#include "WebFixture.h"

#include <QCryptographicHash>
#include <QUrlQuery>

namespace {

// The verifier stays with the app until the token trade; the authorize request carries only its
// hash.
const QString kVerifier = QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk-and-some-more");
// A loopback address with an explicit port, the form that the authorize page accepts.
const QString kRedirect = QStringLiteral("http://127.0.0.1:45123/");

// The S256 method of PKCE: SHA-256 of the verifier in URL-safe Base64 without padding, so the 32
// bytes become 43 characters.
QString challenge(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace

// Plays the app's side of the exchange. request() builds the parameters, chooseAccount() posts
// them with an account and takes the code from the redirect, and token() trades that code for an
// ID token.
class GoogleSignInPagesTest : public WebFixture {
protected:
    // An empty clientId means the configured one, so a test passes only the value it wants to be
    // wrong. The state holds & and = on purpose, to show whether it is escaped in the page and in
    // the redirect.
    Fields request(const QString& redirect = kRedirect, const QString& clientId = {}) const
    {
        return {{QStringLiteral("response_type"), QStringLiteral("code")},
                {QStringLiteral("client_id"), clientId.isEmpty() ? settings.googleClientId : clientId},
                {QStringLiteral("redirect_uri"), redirect},
                {QStringLiteral("state"), QStringLiteral("s&t=1")},
                {QStringLiteral("code_challenge"), challenge(kVerifier)},
                {QStringLiteral("code_challenge_method"), QStringLiteral("S256")}};
    }
    static QString query(const Fields& fields)
    {
        QUrlQuery q;
        // Encoded before it is added, so the state goes out as s%26t%3D1 and its & does not start
        // a new parameter.
        for (const auto& [k, v] : fields) q.addQueryItem(k, QString::fromLatin1(QUrl::toPercentEncoding(v)));
        return q.toString(QUrl::FullyEncoded);
    }
    // The chooser's form sent; the code of the redirect back.
    QString chooseAccount(const QString& email, const QString& name)
    {
        // The chooser sends back all the request parameters along with the account, so they can be
        // checked again.
        Fields form = request();
        form.append({QStringLiteral("email"), email});
        form.append({QStringLiteral("name"), name});
        const auto r = post(QStringLiteral("oauth/authorize"), form, {});
        // EXPECT rather than ASSERT, since ASSERT can be used only in functions that return void.
        EXPECT_EQ(r.http, 303) << r.body.constData();
        const QUrl back(r.location);
        EXPECT_TRUE(r.location.startsWith(kRedirect)) << r.location.toStdString();
        // The app matches the reply to its request by the state, so it has to come back unchanged.
        EXPECT_EQ(QUrlQuery(back).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded), QStringLiteral("s&t=1"));
        return QUrlQuery(back).queryItemValue(QStringLiteral("code"));
    }
    // redirect_uri and client_id repeat the values of the authorize step; tests vary just the code
    // and the verifier.
    WebReplyData token(const QString& code, const QString& verifier = kVerifier)
    {
        return post(QStringLiteral("oauth/token"), {{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                                                    {QStringLiteral("code"), code},
                                                    {QStringLiteral("redirect_uri"), kRedirect},
                                                    {QStringLiteral("client_id"), settings.googleClientId},
                                                    {QStringLiteral("code_verifier"), verifier}},
                    {});
    }
};

// The whole path in order: chooser page, redirect with a code, token trade, sign-in to the API.
TEST_F(GoogleSignInPagesTest, AChosenAccountSignsInWithTheIdTokenItIsGiven)
{
    const auto page = get(QStringLiteral("oauth/authorize?") + query(request()), {});
    ASSERT_EQ(page.http, 200);
    EXPECT_TRUE(page.body.contains("<form method=\"post\" action=\"/oauth/authorize\">"));
    EXPECT_TRUE(page.body.contains("s&amp;t=1")) << "reflected values are escaped";

    const QString code = chooseAccount(QStringLiteral("Asha@Example.com"), QStringLiteral("Asha Rao"));
    ASSERT_FALSE(code.isEmpty());
    const auto granted = token(code);
    ASSERT_EQ(granted.http, 200) << granted.body.constData();
    EXPECT_EQ(granted.json.value(QStringLiteral("name")).toString(), QStringLiteral("Asha Rao"));
    EXPECT_EQ(granted.json.value(QStringLiteral("email")).toString(), QStringLiteral("asha@example.com"));
    const QString idToken = granted.json.value(QStringLiteral("id_token")).toString();
    const auto signedIn = post(QStringLiteral("api/email_login"),
                               {{QStringLiteral("email"), QStringLiteral("asha@example.com")}, {QStringLiteral("id_token"), idToken}});
    EXPECT_EQ(signedIn.status(), QStringLiteral("valid")) << signedIn.message().toStdString();
    // A code works once.
    EXPECT_EQ(token(code).json.value(QStringLiteral("error")).toString(), QStringLiteral("invalid_grant"));
}

// A code is tied to the app's address, to its client id, to the verifier and to a short time.
TEST_F(GoogleSignInPagesTest, CodesGoOnlyToTheAppAndOnlyWithTheirVerifier)
{
    struct Case {
        const char* name;
        QString redirect;
        QString clientId;
    };
    // Each row changes one thing. The third is a loopback address and fails only because it has no
    // port.
    const Case refused[] = {{"another site", QStringLiteral("https://evil.example/cb"), {}},
                            {"plain http elsewhere", QStringLiteral("http://192.0.2.1:8080/"), {}},
                            {"no port", QStringLiteral("http://127.0.0.1/"), {}},
                            {"another client", kRedirect, QStringLiteral("someone-else")}};
    for (const Case& c : refused) {
        EXPECT_EQ(get(QStringLiteral("oauth/authorize?") + query(request(c.redirect, c.clientId)), {}).http, 400) << c.name;
        // The form is posted directly as well: checking the page alone would not stop a request
        // that skips it.
        Fields form = request(c.redirect, c.clientId);
        form.append({QStringLiteral("email"), QStringLiteral("a@example.com")});
        form.append({QStringLiteral("name"), QStringLiteral("A")});
        EXPECT_EQ(post(QStringLiteral("oauth/authorize"), form, {}).http, 400) << c.name;
    }
    const QString code = chooseAccount(QStringLiteral("ravi@example.com"), QStringLiteral("Ravi"));
    // The code is fresh and genuine here, so only the verifier can be the reason.
    EXPECT_EQ(token(code, QStringLiteral("a-verifier-that-is-not-the-one-whose-challenge-was-sent")).json.value(QStringLiteral("error")).toString(),
              QStringLiteral("invalid_grant"));
    // Now the verifier is right, yet the code is gone, so a verifier cannot be found by repeated
    // tries.
    EXPECT_EQ(token(code).json.value(QStringLiteral("error")).toString(), QStringLiteral("invalid_grant"))
        << "a failed trade spends the code";
    // An expired code.
    const QString late = chooseAccount(QStringLiteral("ravi@example.com"), QStringLiteral("Ravi"));
    // This code was never tried, so after 301 seconds its age alone makes it fail.
    now += 301;
    EXPECT_EQ(token(late).json.value(QStringLiteral("error")).toString(), QStringLiteral("invalid_grant"));
}
