/*
 * Hands out one-time sign-in codes and trades them for ID tokens. A GET of oauth/authorize checks
 * the request and shows a form that carries its parameters in hidden fields; the POST checks them
 * again, stores a Grant under a random code and redirects to the app with that code. A POST to
 * oauth/token then takes the Grant out and compares client, redirect address and verifier with
 * what was stored. The Grants map is the only state these steps share, and it lives in memory, so
 * codes do not survive a restart.
 */
#include "house/web/GoogleSignInPages.h"

#include "house/web/HouseSettings.h"
#include "house/web/Validation.h"
#include "house/web/WebContext.h"
#include "house/web/WebLog.h"

#include <QCryptographicHash>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

namespace house::GoogleSignInPages {

namespace {

// Both lifetimes are in seconds, the unit of the ctx.store.now() they are added to.
constexpr qint64 kCodeLifetime = 300;
constexpr qint64 kIdTokenLifetime = 600;

// What the chooser settled for one code. The token endpoint compares the later request with these
// values, so they must be the ones readRequest accepted.
struct Grant {
    QString email;
    QString name;
    // The hash sent at the start; the verifier behind it is first seen at oauth/token.
    QString challenge;
    QString clientId;
    QString redirectUri;
    qint64 expiresAt = 0;
};

// The authorize parameters that vary between requests. response_type and code_challenge_method are
// left out because readRequest accepts a single value for each.
struct Request {
    QString clientId, redirectUri, state, challenge;
};

using Grants = QHash<QString, Grant>;

// Lets readRequest serve both steps: the GET has its parameters in the address, the POST in the
// submitted form.
QString param(const WebRequest& r, const QString& name)
{
    return r.method == "GET" ? r.query.queryItemValue(name, QUrl::FullyDecoded) : r.value(name);
}

// Only the app's own loopback listener may receive a code.
bool loopbackRedirect(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString host = url.host();
    return url.isValid() && url.scheme() == QLatin1String("http") && url.port() > 0 && url.userInfo().isEmpty() &&
           (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1"));
}

// The request's parameters, or why it is refused.
std::optional<Request> readRequest(const WebContext& ctx, const WebRequest& r, QString* why)
{
    Request q{param(r, QStringLiteral("client_id")), param(r, QStringLiteral("redirect_uri")),
              param(r, QStringLiteral("state")), param(r, QStringLiteral("code_challenge"))};
    // The first failing test sets the reason. An empty googleClientId setting refuses everyone,
    // since otherwise a request without client_id would match it. The lower bound of 43 is the
    // length of a SHA-256 hash in unpadded base64url.
    if (param(r, QStringLiteral("response_type")) != QLatin1String("code")) *why = QStringLiteral("response_type must be code");
    else if (ctx.settings.googleClientId.isEmpty() || q.clientId != ctx.settings.googleClientId) *why = QStringLiteral("unknown client_id");
    else if (!loopbackRedirect(q.redirectUri)) *why = QStringLiteral("redirect_uri must be the app's loopback address");
    else if (param(r, QStringLiteral("code_challenge_method")) != QLatin1String("S256")) *why = QStringLiteral("code_challenge_method must be S256");
    else if (q.challenge.size() < 43 || q.challenge.size() > 128) *why = QStringLiteral("code_challenge is missing");
    else if (q.state.size() > 512) *why = QStringLiteral("state is too long");
    else return q;
    return std::nullopt;
}

QString hidden(const char* name, const QString& value)
{
    // Escaping covers quotes too, so a value cannot end the attribute early. Both texts go into a
    // single arg call, which fills the places in one pass: a state containing "%2" stays as it is.
    return QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">").arg(QLatin1String(name), value.toHtmlEscaped());
}

// Shows the reason in the browser instead of redirecting, because the redirect address may be the
// very thing that was refused.
HttpReply refusedPage(const QString& why)
{
    qCInfo(lcHouseWeb).noquote() << "Google sign-in request refused:" << why;
    return HttpReply::html(QStringLiteral("<!doctype html><meta charset=\"utf-8\"><title>Sign-in</title>"
                                          "<p>This sign-in request is not valid: %1.</p>")
                               .arg(why.toHtmlEscaped()),
                           400);
}

// Keeps the sign-in request in the page itself, so the server stores nothing until the form is
// accepted. After a bad entry the same page is built again with the problem on top, and the
// request carries on.
QString chooserPage(const Request& q, const QString& problem = {})
{
    QString page = QStringLiteral(
        "<!doctype html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
        "<title>Choose an account</title><style>body{font-family:sans-serif;background:#f1f3f4;margin:0}"
        "main{max-width:420px;margin:48px auto;background:#fff;border-radius:12px;padding:32px;box-shadow:0 1px 4px #0003}"
        "label{display:block;margin:16px 0 4px;color:#444}input{width:100%;box-sizing:border-box;padding:12px;font-size:16px;"
        "border:1px solid #bbb;border-radius:6px}button{margin-top:24px;width:100%;padding:12px;font-size:16px;border:0;"
        "border-radius:6px;background:#1a73e8;color:#fff}.problem{color:#c5221f}</style></head><body><main>"
        "<h1>Choose an account</h1><p>to continue to Rummy</p>");
    if (!problem.isEmpty()) page += QStringLiteral("<p class=\"problem\">%1</p>").arg(problem.toHtmlEscaped());
    // The action has no host, so the form returns to whichever router served the page. Cancel
    // carries formnovalidate, or the browser would hold it back while the required fields are
    // empty.
    page += QStringLiteral("<form method=\"post\" action=\"/oauth/authorize\">") + hidden("response_type", QStringLiteral("code")) +
            hidden("client_id", q.clientId) + hidden("redirect_uri", q.redirectUri) + hidden("state", q.state) +
            hidden("code_challenge", q.challenge) + hidden("code_challenge_method", QStringLiteral("S256")) +
            QStringLiteral("<label for=\"email\">E-mail</label><input id=\"email\" name=\"email\" type=\"email\" required>"
                           "<label for=\"name\">Your name</label><input id=\"name\" name=\"name\" required>"
                           "<button type=\"submit\">Continue</button>"
                           "<button type=\"submit\" name=\"cancel\" value=\"1\" formnovalidate "
                           "style=\"background:#fff;color:#1a73e8;border:1px solid #bbb\">Cancel</button>"
                           "</form></main></body></html>");
    return page;
}

HttpReply tokenError(const QString& error, const QString& description)
{
    HttpReply r = HttpReply::bytes(QJsonDocument(QJsonObject{{QStringLiteral("error"), error},
                                                             {QStringLiteral("error_description"), description}})
                                       .toJson(QJsonDocument::Compact),
                                   "application/json");
    // The body is built first and the status set after, since an error reply must not go out as a
    // success.
    r.status = 400;
    return r;
}

// Repeats the S256 step the app performed: SHA-256 gives 32 bytes, base64url makes 44 characters
// of them, and dropping the one trailing "=" leaves 43. With the padding kept, no unpadded
// challenge would ever match.
QString challengeOf(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

}  // namespace

static void installChooser(Router& router, WebContext& ctx, const std::shared_ptr<Grants>& grants)
{
    router.add("GET", QStringLiteral("oauth/authorize"), [&ctx](const WebRequest& r) {
        QString why;
        const auto q = readRequest(ctx, r, &why);
        return q ? HttpReply::html(chooserPage(*q)) : refusedPage(why);
    });
    router.add("POST", QStringLiteral("oauth/authorize"), [&ctx, grants](const WebRequest& r) {
        QString why;
        // The hidden fields come back from the browser and may have been changed there, so they
        // pass the same checks as the GET.
        const auto q = readRequest(ctx, r, &why);
        if (!q) return refusedPage(why);
        if (r.value(QStringLiteral("cancel")) == QLatin1String("1")) {
            // Back to the app with the refusal a provider gives when the person says no.
            QUrl back(q->redirectUri);
            // Starting from the address's own query keeps parameters the app already put in its
            // redirect address.
            QUrlQuery query(back);
            query.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
            query.addQueryItem(QStringLiteral("error_description"), QStringLiteral("The sign-in was cancelled."));
            // QUrlQuery expects encoded text. Without this step a state such as "a&b" would be
            // split at the "&" and the app would not get back the value it sent.
            query.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(q->state)));
            back.setQuery(query);
            return HttpReply::redirect(back.toString(QUrl::FullyEncoded));
        }
        const QString email = r.value(QStringLiteral("email")).trimmed().toLower();
        const QString name = r.value(QStringLiteral("name")).trimmed();
        if (!Validation::isEmail(email)) return HttpReply::html(chooserPage(*q, QStringLiteral("Please enter a valid e-mail address.")));
        if (name.isEmpty() || !Validation::fieldProblem(QStringLiteral("name"), name).isEmpty())
            return HttpReply::html(chooserPage(*q, QStringLiteral("Please enter your name (at most 60 characters).")));
        const QString code = HouseSettings::randomText(40);
        const qint64 now = ctx.store.now();
        // Each new code first clears the expired ones, so abandoned sign-ins do not pile up. erase
        // returns the next element, so the loop must not advance after it. A code made at 1000
        // expires at 1300: a sweep at 1299 keeps it, one at 1300 drops it.
        for (auto it = grants->begin(); it != grants->end();)
            it = it->expiresAt <= now ? grants->erase(it) : std::next(it);
        grants->insert(code, Grant{email, name, q->challenge, q->clientId, q->redirectUri, now + kCodeLifetime});
        QUrl back(q->redirectUri);
        QUrlQuery query(back);
        query.addQueryItem(QStringLiteral("code"), code);
        query.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(q->state)));
        back.setQuery(query);
        return HttpReply::redirect(back.toString(QUrl::FullyEncoded));
    });
}

void install(Router& api, Router& chooser, WebContext& ctx)
{
    // Both choosers and the token endpoint must share this one map, or a code issued through
    // chooser would be unknown on api. The handlers hold the shared pointer and so keep it alive.
    // It has no lock, so they must all run on one thread.
    auto grants = std::make_shared<Grants>();
    installChooser(api, ctx, grants);
    installChooser(chooser, ctx, grants);
    api.add("POST", QStringLiteral("oauth/token"), [&ctx, grants](const WebRequest& r) {
        if (r.value(QStringLiteral("grant_type")) != QLatin1String("authorization_code"))
            return tokenError(QStringLiteral("unsupported_grant_type"), QStringLiteral("only authorization_code"));
        // A code works once, whatever the outcome.
        const auto grant = grants->take(r.value(QStringLiteral("code")));
        // take returns a default Grant for an unknown code, and its empty email is what shows that
        // here. Grants the chooser stores have passed Validation::isEmail.
        if (grant.email.isEmpty() || grant.expiresAt <= ctx.store.now())
            return tokenError(QStringLiteral("invalid_grant"), QStringLiteral("unknown or expired code"));
        if (grant.clientId != r.value(QStringLiteral("client_id")) || grant.redirectUri != r.value(QStringLiteral("redirect_uri")))
            return tokenError(QStringLiteral("invalid_grant"), QStringLiteral("client or redirect does not match"));
        // Ties the code to the app that began the sign-in: knowing the code is not enough without
        // the verifier whose hash was sent at the start.
        if (challengeOf(r.value(QStringLiteral("code_verifier"))) != grant.challenge)
            return tokenError(QStringLiteral("invalid_grant"), QStringLiteral("code_verifier does not match"));
        // expires_in describes the access token; the ID token has its own, shorter limit of 600
        // seconds from now.
        const QJsonObject body{
            {QStringLiteral("access_token"), HouseSettings::randomText(40)},
            {QStringLiteral("token_type"), QStringLiteral("Bearer")},
            {QStringLiteral("expires_in"), 3600},
            {QStringLiteral("id_token"), ctx.idTokens.mint(grant.email, ctx.store.now() + kIdTokenLifetime)},
            {QStringLiteral("email"), grant.email},
            {QStringLiteral("name"), grant.name},
        };
        return HttpReply::bytes(QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json");
    });
}

}  // namespace house::GoogleSignInPages
