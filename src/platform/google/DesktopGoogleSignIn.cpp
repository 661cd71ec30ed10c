/*
 * Runs one browser sign-in at a time and reports it through a single stored callback. signIn()
 * builds a flow with its own loopback listener and one-time PKCE pair, connects the outcomes, then
 * starts it with grant(). Success, refusal, a missing browser and a missing port all end in
 * finish(), which uses the callback up. A new signIn() or a signOut() drops the running flow.
 */
#include "platform/google/DesktopGoogleSignIn.h"

#include "platform/Logging.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QWindow>
#include <QNetworkAccessManager>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace rummy {

namespace {

// Every request of the flow trusts the configured CA on top of the system's.
class TrustingAccessManager : public QNetworkAccessManager
{
public:
    TrustingAccessManager(const QString& caFile, QObject* parent) : QNetworkAccessManager(parent)
    {
        // Starting from the default configuration keeps the system's certificates; the file's are
        // added to them.
        m_tls = QSslConfiguration::defaultConfiguration();
        if (!caFile.isEmpty())
            m_tls.addCaCertificates(QSslCertificate::fromPath(caFile));
    }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        // The flow builds its own requests, so the TLS settings go in here, where each one passes;
        // the request is const, hence the copy.
        QNetworkRequest trusted(request);
        trusted.setSslConfiguration(m_tls);
        return QNetworkAccessManager::createRequest(op, trusted, data);
    }

private:
    QSslConfiguration m_tls;
};

void bringAppToFront()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // Raising is for windows already shown; a hidden one stays hidden.
        if (!window->isVisible())
            continue;
        window->raise();
        window->requestActivate();
    }
}

QByteArray base64Url(const QByteArray& bytes)
{
    // Padding is left out because PKCE's encoding has none: a 32-byte SHA-256 hash gives 43
    // characters, not 44 with a final "=".
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray newVerifier()
{
    // 48 bytes encode to 48 / 3 * 4 = 64 characters, within the 43 to 128 that PKCE allows a
    // verifier.
    QByteArray random(48, Qt::Uninitialized);
    for (char& c : random)
        c = char(QRandomGenerator::system()->bounded(256));
    return base64Url(random); // 64 characters of the unreserved set
}

} // namespace

DesktopGoogleSignIn::DesktopGoogleSignIn(QObject* parent)
    : QObject(parent)
    , openBrowser([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

DesktopGoogleSignIn::~DesktopGoogleSignIn() = default;

void DesktopGoogleSignIn::signIn(const GoogleConfig& config, std::function<void(const GoogleResult&)> done)
{
    if (m_flow) {
        // A second press while the browser is open starts over.
        m_flow->deleteLater();
        m_flow = nullptr;
    }
    // Replaces a callback still waiting from an earlier press, which is then not called.
    m_done = std::move(done);
    auto* flow = new QOAuth2AuthorizationCodeFlow(new TrustingAccessManager(config.caFile, this), this);
    m_flow = flow;
    flow->setAuthorizationUrl(QUrl(config.authorizationUrl));
    flow->setAccessTokenUrl(QUrl(config.tokenUrl));
    flow->setClientIdentifier(config.webClientId);
    // "openid" is what makes the token reply carry the ID token read below.
    flow->setScope(QStringLiteral("openid email profile"));
    // Port 0 lets the system choose a free one. The flow is the parent, so dropping the flow also
    // closes the listener.
    auto* handler = new QOAuthHttpServerReplyHandler(0, flow);
    handler->setCallbackText(callbackPage);
    flow->setReplyHandler(handler);
    const QByteArray verifier = newVerifier();
    const QByteArray challenge = base64Url(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256));
    // The browser's request carries only the hash; the verifier follows with the code, and the
    // server hashes it and compares. Both are captured by value, because they must outlive
    // signIn() and stay the same pair for both stages.
    flow->setModifyParametersFunction([verifier, challenge](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant>* p) {
        if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
            p->insert(QStringLiteral("code_challenge"), QString::fromLatin1(challenge));
            p->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
        } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
            p->insert(QStringLiteral("code_verifier"), QString::fromLatin1(verifier));
        }
    });
    QObject::connect(flow, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl& url) {
        if (openBrowser && openBrowser(url))
            return;
        qCWarning(lcPlatform) << "Google sign-in: no web browser could be opened";
        // The kind is left at its default, Failed.
        GoogleResult r;
        r.statusCode = QStringLiteral("NO_BROWSER");
        r.message = QStringLiteral("no web browser could be opened");
        finish(r);
    });
    // The browser handed the sign-in back (either way): the player's next step is in the app.
    QObject::connect(handler, &QAbstractOAuthReplyHandler::callbackReceived, this, [] { bringAppToFront(); });
    QObject::connect(flow, &QAbstractOAuth::granted, this, [this, flow] {
        // These are the token reply's extra fields; a key that is absent leaves its string empty.
        const QVariantMap extra = flow->extraTokens();
        GoogleResult r;
        r.kind = GoogleResult::Kind::Account;
        r.displayName = extra.value(QStringLiteral("name")).toString();
        r.email = extra.value(QStringLiteral("email")).toString();
        r.idToken = extra.value(QStringLiteral("id_token")).toString();
        finish(r);
    });
    QObject::connect(flow, &QAbstractOAuth2::error, this,
                     [this](const QString& error, const QString& description, const QUrl&) {
                         GoogleResult r;
                         // "access_denied" is the OAuth code for a refused consent, so it counts
                         // as Cancelled; another code, such as "invalid_grant", is Failed with
                         // that code as its status.
                         r.kind = error == QLatin1String("access_denied") ? GoogleResult::Kind::Cancelled
                                                                          : GoogleResult::Kind::Failed;
                         r.statusCode = error;
                         r.message = description;
                         finish(r);
                     });
    // Checked before the browser opens, since the redirect would have nowhere to arrive. Here the
    // callback runs before signIn() returns.
    if (!handler->isListening()) {
        GoogleResult r;
        r.statusCode = QStringLiteral("NETWORK_ERROR");
        r.message = QStringLiteral("no loopback port for the sign-in to return to");
        finish(r);
        return;
    }
    qCInfo(lcPlatform) << "Google sign-in: opening the browser";
    // Comes last, so that the handlers above are connected before the flow can emit anything.
    flow->grant();
}

void DesktopGoogleSignIn::finish(const GoogleResult& result)
{
    // The member is emptied before the call, so a second outcome finds nothing to call, and a
    // callback that starts a new signIn() does not have its new callback cleared afterwards.
    if (auto done = std::exchange(m_done, nullptr))
        done(result);
}

// A sign-in still waiting is dropped without a result. deleteLater() puts the deletion off to the
// event loop, so this can be called from a callback the flow itself set off.
void DesktopGoogleSignIn::signOut()
{
    if (m_flow) {
        m_flow->deleteLater();
        m_flow = nullptr;
    }
    m_done = nullptr;
}

// This class keeps no account or token between sign-ins, so there is nothing more to undo here
// than in signOut().
void DesktopGoogleSignIn::disconnect() { signOut(); }

} // namespace rummy
