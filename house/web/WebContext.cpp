/*
 * Holds what the endpoint families share and puts their handlers behind common checks. A request
 * must name a known client source, then have its form fields within bounds, and on account routes
 * carry a token that leads to a user; the first failure is answered at once and the handler does
 * not run. The async variants apply the same checks but answer through a callback. The rest builds
 * the standard refusals and the user JSON, which reads the wallet anew each time.
 */
#include "house/web/WebContext.h"

#include "house/web/Money.h"
#include "house/web/Validation.h"
#include "house/web/WebLog.h"

#include <QDir>

namespace house {

// The paths are built from the member dataDir because dir has been moved from by then. Members are
// initialised in the order they are declared, so dataDir must be declared before those that use
// it. The clock given to limits refers to the store, which must outlive this object.
WebContext::WebContext(Store& s, HouseSettings& hs, QString dir)
    : store(s),
      settings(hs),
      dataDir(std::move(dir)),
      settingsPath(QDir(dataDir).filePath(QStringLiteral("house.ini"))),
      sms(QDir(dataDir).filePath(QStringLiteral("sms-outbox.txt"))),
      idTokens(QByteArray::fromHex(hs.idTokenKey.toLatin1())),
      limits(hs, [&s] { return s.now(); })
{
}

QString WebContext::uploadsDir() const { return QDir(dataDir).filePath(QStringLiteral("uploads")); }

HttpReply WebContext::missing(const QString& what)
{
    return HttpReply::invalid(QStringLiteral("Please enter %1.").arg(what));
}

// An empty keepToken ends all of the user's sessions, otherwise that one survives. Tokens are
// revoked in the store before the kick goes out, and kickUser may be unset. The result counts the
// revoked sessions, not the kicks.
int WebContext::endOtherSessions(qint64 userId, const QString& keepToken)
{
    const int revoked = keepToken.isEmpty() ? store.sessions().revokeAllOf(userId)
                                            : store.sessions().revokeOthersOf(userId, keepToken);
    if (kickUser) kickUser(userId, keepToken, QStringLiteral("Your password was changed. Please sign in again."));
    return revoked;
}

HttpReply WebContext::tooMany(qint64 waitSeconds)
{
    // The wait goes out twice: in words for the player and as a number the client can count down
    // from.
    return HttpReply::invalid(TryLimits::refusal(waitSeconds), QJsonObject{{QStringLiteral("wait_seconds"), waitSeconds}});
}

bool WebContext::knownSource(const WebRequest& request) const
{
    const QString source = QString::fromUtf8(request.header("Requesting-Source")).trimmed();
    // A missing or blank header is refused even if the configured list were to contain an empty
    // entry.
    if (!source.isEmpty() && settings.sources.contains(source)) return true;
    qCInfo(lcHouseWeb).noquote() << "refused" << request.path << "- unknown client source";
    return false;
}

HttpReply WebContext::unsupported()
{
    return HttpReply::invalid(QStringLiteral("This app version is not supported. Please update the app."));
}

HttpReply WebContext::expired()
{
    return HttpReply::invalid(QStringLiteral("Your session has expired. Please sign in again."));
}

std::optional<HttpReply> WebContext::fieldRefusal(const WebRequest& request)
{
    for (const FormField& f : request.form.fields) {
        const QString problem = Validation::fieldProblem(f.name, f.value);
        if (problem.isEmpty()) continue;
        // Logs the field's name but not its value, which may be a password or a code. The first
        // bad field ends the check.
        qCInfo(lcHouseWeb).noquote() << "refused" << request.path << "- field" << f.name << "out of bounds";
        return HttpReply::invalid(problem);
    }
    return std::nullopt;
}

void WebContext::api(Router& router, const QByteArray& method, const QString& path, Handler handler)
{
    // The stored lambda keeps this, so the context has to outlive the router. The source is
    // checked first, so an unknown client learns nothing about its fields.
    router.add(method, path, [this, handler = std::move(handler)](const WebRequest& request) {
        if (!knownSource(request)) return unsupported();
        if (auto refused = fieldRefusal(request)) return *refused;
        return handler(request);
    });
}

void WebContext::account(Router& router, const QString& path, AuthedHandler handler)
{
    // Goes through api, so the user lookup comes only after the source and field checks. The
    // handler can rely on having a user.
    api(router, "POST", path, [this, handler = std::move(handler)](const WebRequest& request) {
        const auto user = store.sessions().userForToken(request.value(QStringLiteral("auth_token")).trimmed());
        return user ? handler(request, *user) : expired();
    });
}

void WebContext::apiAsync(Router& router, const QByteArray& method, const QString& path, AsyncHandler handler)
{
    // Each refusal answers and returns; otherwise respond is handed over, and from then on
    // answering is the handler's duty.
    router.addAsync(method, path, [this, handler = std::move(handler)](const WebRequest& request, Router::Respond respond) {
        if (!knownSource(request)) return respond(unsupported());
        if (auto refused = fieldRefusal(request)) return respond(*refused);
        handler(request, std::move(respond));
    });
}

void WebContext::accountAsync(Router& router, const QString& path, AsyncAuthedHandler handler)
{
    apiAsync(router, "POST", path, [this, handler = std::move(handler)](const WebRequest& request, Router::Respond respond) {
        const auto user = store.sessions().userForToken(request.value(QStringLiteral("auth_token")).trimmed());
        if (!user) return respond(expired());
        handler(request, *user, std::move(respond));
    });
}

// An unknown id gives an empty object, so callers cannot count on the fields being there.
QJsonObject WebContext::userJson(qint64 userId, const QString& depositUrl) const
{
    const auto user = store.users().byId(userId);
    return user ? userJson(*user, depositUrl) : QJsonObject();
}

QJsonObject WebContext::userJson(const UserRow& u, const QString& depositUrl) const
{
    // A user without a wallet row is shown with zero balances. Chips and coins are whole counts,
    // while the money fields are turned from paise into rupees.
    const WalletRow w = store.wallets().of(u.id).value_or(WalletRow{});
    const SiteAvatar* avatar = assets.avatarById(u.avatarId);
    const QString avatarPath = avatar ? avatar->path : QString();
    QJsonObject wallet{
        {QStringLiteral("chips"), qint64(w.chips)},
        {QStringLiteral("in_play_chips"), qint64(w.inPlayChips)},
        {QStringLiteral("cash_deposit"), Money::rupees(w.depositPaise)},
        {QStringLiteral("in_play_cash"), Money::rupees(w.inPlayPaise)},
        {QStringLiteral("total_bonus"), Money::rupees(w.bonusPaise)},
        {QStringLiteral("coins"), qint64(w.coins)},
        {QStringLiteral("cash_withdrawal"), Money::rupees(w.winningsPaise)},
        {QStringLiteral("cash"), Money::rupees(w.cashPaise())},
    };
    // auth_token is left empty here, so a reply that has to carry a token must fill it in itself.
    // Without an avatar avatar_full_path stays empty too, rather than becoming the bare site
    // address.
    return QJsonObject{
        {QStringLiteral("mobile_number"), u.mobileNumber},
        {QStringLiteral("unique_name"), u.uniqueName},
        {QStringLiteral("avatar_path"), avatarPath},
        {QStringLiteral("auth_token"), QString()},
        {QStringLiteral("player_status"), u.blocked ? QStringLiteral("Block") : QStringLiteral("Active")},
        {QStringLiteral("exisiting_user"), 1},
        {QStringLiteral("wallet"), wallet},
        {QStringLiteral("gender"), u.gender},
        {QStringLiteral("email"), u.email},
        {QStringLiteral("first_name"), u.firstName},
        {QStringLiteral("last_name"), u.lastName},
        {QStringLiteral("is_username_updated_on_first_signup"), flag(u.usernameChosen)},
        {QStringLiteral("mobile_verified"), flag(u.mobileVerified)},
        {QStringLiteral("avatar_full_path"), avatarPath.isEmpty() ? QString() : siteUrl(avatarPath)},
        {QStringLiteral("guest_player"), flag(u.guest)},
        {QStringLiteral("refer_code"), u.referCode},
        {QStringLiteral("deposite_url"), depositUrl},
        {QStringLiteral("date_of_birth"), u.dateOfBirth},
    };
}

}  // namespace house
