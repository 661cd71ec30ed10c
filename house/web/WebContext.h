#pragma once
// What every endpoint family shares: the store, the house settings, the site's address
// and assets, the SMS outbox and the ID-token signer, plus the checks every API call
// makes (client-source tag, auth token).
#include "house/store/Store.h"
#include "house/web/HashPool.h"
#include "house/web/HouseSettings.h"
#include "house/web/HttpReply.h"
#include "house/web/PasswordResets.h"
#include "house/web/IdTokenSigner.h"
#include "house/web/Router.h"
#include "house/web/SignInLimits.h"
#include "house/web/SiteAssets.h"
#include "house/web/SmsOutbox.h"

#include <QJsonObject>
#include <functional>

namespace house {

class KeyRegistry;

class WebContext {
public:
    WebContext(Store& store, HouseSettings& settings, QString dataDir);

    Store& store;
    HouseSettings& settings;
    QString dataDir;
    QString settingsPath;         // DIR/house.ini, rewritten by test control
    QString siteBase;             // "https://127.0.0.1:8443/"
    SiteAssets assets;
    SmsOutbox sms;
    IdTokenSigner idTokens;
    SignInLimits limits;
    HashPool hashes;
    PasswordResets resets;
    KeyRegistry* keys = nullptr;  // the realtime side's session keys, when running
    // Kicks the realtime sessions logged in with a token; how many. Set when running.
    std::function<int(const QString& authToken, const QString& message)> kickSessions;
    // Kicks the realtime sessions of a user but those of keepToken. Set when running.
    std::function<int(qint64 userId, const QString& keepToken, const QString& message)> kickUser;
    // For tests: the card ids of the named player's hand at a running table.
    std::function<std::optional<QList<int>>(const QString& uniqueName)> handOf;
    // For tests: the players of the named player's running game with their points; and
    // a Pool or Deals running total set by name.
    std::function<std::optional<QJsonObject>(const QString& uniqueName)> standingsOf;
    std::function<bool(const QString& uniqueName, int total)> setTotal;

    using Handler = std::function<HttpReply(const WebRequest&)>;
    using AuthedHandler = std::function<HttpReply(const WebRequest&, const UserRow&)>;
    using AsyncHandler = Router::AsyncHandler;
    using AsyncAuthedHandler = std::function<void(const WebRequest&, const UserRow&, Router::Respond)>;
    // An API route: refused with "invalid" unless "Requesting-Source" carries a known tag.
    void api(Router& router, const QByteArray& method, const QString& path, Handler handler);
    // An API route that also needs a live auth_token.
    void account(Router& router, const QString& path, AuthedHandler handler);
    // The same, answering later (work such as password hashing runs off the event loop).
    void apiAsync(Router& router, const QByteArray& method, const QString& path, AsyncHandler handler);
    void accountAsync(Router& router, const QString& path, AsyncAuthedHandler handler);

    // Ends every sign-in of the user but keepToken's (empty: all), realtime connections
    // included; how many sessions were revoked.
    int endOtherSessions(qint64 userId, const QString& keepToken = {});

    QString siteUrl(const QString& path) const { return siteBase + path; }
    QString uploadsDir() const;
    QJsonObject userJson(const UserRow& user, const QString& depositUrl = {}) const;
    QJsonObject userJson(qint64 userId, const QString& depositUrl = {}) const;
    bool knownSource(const WebRequest& request) const;
    static std::optional<HttpReply> fieldRefusal(const WebRequest& request);
    static QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

    static HttpReply missing(const QString& what);
    static HttpReply unsupported();
    static HttpReply expired();
    // A refusal carrying the wait, for the sign-in limits.
    static HttpReply tooMany(qint64 waitSeconds);
};

}  // namespace house
