/*
 * Answers the app's requests about a player's own account, plus a few that need no account.
 * install binds each function to a path through ctx; account routes are handed the caller's
 * UserRow, open ones only the request. A handler trims its fields, refuses bad input with an
 * invalid reply before it writes anything, and saves through ctx.store under the user's id. The
 * UserRow is read-only here, so a change reaches the store but not the row in hand.
 */
#include "house/web/ProfileApi.h"

#include "house/web/Money.h"
#include "house/web/Validation.h"
#include "house/web/WebContext.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVersionNumber>

namespace house::ProfileApi {

namespace {

// The message goes out twice, as the reply's own message and next to the title inside the data
// object.
HttpReply subResponse(const QString& title, const QString& message)
{
    return HttpReply::valid(message, QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("message"), message}});
}

HttpReply profile(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    QJsonObject data = ctx.userJson(user);
    // The token is echoed from the request, since the row-based JSON is built without sight of it.
    data.insert(QStringLiteral("auth_token"), r.value(QStringLiteral("auth_token")).trimmed());
    return HttpReply::valid(QStringLiteral("Profile details"), data);
}

HttpReply updateUsername(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    const QString name = r.value(QStringLiteral("unique_name")).trimmed();
    if (!Validation::isUserName(name))
        return HttpReply::invalid(QStringLiteral("User name must be 3 to 20 letters, digits, '_' or '.'."));
    // A false result is reported as a taken name. There is no lookup beforehand, so the store call
    // alone decides whether the name is free.
    if (!ctx.store.users().setUniqueName(user.id, name))
        return HttpReply::invalid(QStringLiteral("This user name is already taken."));
    return subResponse(QStringLiteral("User name"), QStringLiteral("Your user name has been updated."));
}

HttpReply updateAvatar(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    // The text must equal a listed image_path exactly. Only the id of the matching avatar is
    // stored, so a client cannot save a path of its own.
    const SiteAvatar* avatar = ctx.assets.avatarByPath(r.value(QStringLiteral("avatar_path")).trimmed());
    if (!avatar) return HttpReply::invalid(QStringLiteral("Please choose one of the avatars."));
    ctx.store.users().setAvatar(user.id, avatar->id);
    return subResponse(QStringLiteral("Avatar"), QStringLiteral("Your avatar has been updated."));
}

HttpReply avatars(WebContext& ctx, const WebRequest&)
{
    QJsonArray list;
    for (const SiteAvatar& a : ctx.assets.avatars())
        list.append(QJsonObject{{QStringLiteral("id"), QString::number(a.id)},
                                {QStringLiteral("image"), ctx.siteUrl(a.path)},
                                {QStringLiteral("image_path"), a.path},
                                {QStringLiteral("gender"), a.gender}});
    return HttpReply::valid(QStringLiteral("Avatars"), list);
}

std::optional<QDate> parseBirthDate(const QString& text)
{
    // The first format that yields a real date wins. Day-first forms are read as day then month:
    // "05/03/2001" fails the two dashed formats and becomes 5 March 2001. An impossible date such
    // as "31/02/2001" fails all four and gives nullopt.
    for (const char* format : {"yyyy-MM-dd", "dd-MM-yyyy", "dd/MM/yyyy", "yyyy/MM/dd"}) {
        const QDate d = QDate::fromString(text, QLatin1String(format));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

HttpReply updateProfile(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    // Working on a copy of the current row means a blank date of birth keeps the stored one. Names
    // and gender have no such fallback: leaving them out of the request sets them to empty.
    UserRow row = user;
    row.firstName = r.value(QStringLiteral("first_name")).trimmed();
    row.lastName = r.value(QStringLiteral("last_name")).trimmed();
    row.gender = r.value(QStringLiteral("gender")).trimmed();
    const QString dob = r.value(QStringLiteral("date_of_birth")).trimmed();
    if (row.firstName.size() > 50 || row.lastName.size() > 50)
        return HttpReply::invalid(QStringLiteral("Names can be 50 characters at most."));
    // An empty gender is accepted as not given; otherwise the spelling must match one of the three
    // words, capitals included.
    if (!row.gender.isEmpty() && row.gender != QLatin1String("Male") && row.gender != QLatin1String("Female") &&
        row.gender != QLatin1String("Transgender"))
        return HttpReply::invalid(QStringLiteral("Please choose a gender."));
    if (!dob.isEmpty()) {
        const auto date = parseBirthDate(dob);
        if (!date) return HttpReply::invalid(QStringLiteral("Please enter your date of birth as YYYY-MM-DD."));
        // Today comes from the store's clock, in UTC, so the age check does not depend on the
        // server's time zone.
        const QDate today = QDateTime::fromSecsSinceEpoch(ctx.store.now(), Qt::UTC).date();
        // The 18th birthday itself is allowed: someone born on 2008-03-10 is refused on 2026-03-09
        // and accepted on 2026-03-10.
        if (date->addYears(18) > today) return HttpReply::invalid(QStringLiteral("You must be 18 or older to play."));
        // Whichever format was typed, the row holds YYYY-MM-DD.
        row.dateOfBirth = date->toString(Qt::ISODate);
    }
    if (!ctx.store.users().updateProfile(row)) return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
    return subResponse(QStringLiteral("Profile"), QStringLiteral("Your profile has been updated."));
}

HttpReply updateEmail(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    // Lower case is applied before both the lookup and the save, so the same address typed with
    // other capitals is treated as one.
    const QString email = r.value(QStringLiteral("new_email")).trimmed().toLower();
    if (!Validation::isEmail(email)) return HttpReply::invalid(QStringLiteral("Please enter a valid e-mail address."));
    const auto other = ctx.store.users().byEmail(email);
    if (other && other->id != user.id) return HttpReply::invalid(QStringLiteral("This e-mail address is already in use."));
    // The last argument is true only if the address already belongs to this user and was verified.
    // Sending the same address again therefore keeps its verified state, while a new address
    // starts without it.
    ctx.store.users().setEmail(user.id, email, other && other->id == user.id && user.emailVerified);
    return subResponse(QStringLiteral("E-mail"), QStringLiteral("Your e-mail address has been updated."));
}

// Here a valid reply means that an update is waiting, and being up to date is reported as invalid.
// A client has to read the outcome that way round.
HttpReply checkVersion(WebContext& ctx, const WebRequest& r)
{
    const QString current = r.query.queryItemValue(QStringLiteral("current_version"), QUrl::FullyDecoded).trimmed();
    // Versions compare number by number, not as text, so 2.9 counts as older than 2.10. Text with
    // no leading number gives a null version, refused below before it could compare as older than
    // everything.
    const QVersionNumber have = QVersionNumber::fromString(current);
    const QVersionNumber latest = QVersionNumber::fromString(ctx.settings.latestVersion);
    if (have.isNull()) return HttpReply::invalid(QStringLiteral("Unknown app version."));
    if (have < latest)
        return subResponse(QStringLiteral("Update available"),
                           QStringLiteral("A new version (%1) is available. Please update the app.").arg(ctx.settings.latestVersion));
    return HttpReply::invalid(QStringLiteral("You have the latest version."));
}

HttpReply referInfo(WebContext& ctx, const WebRequest&)
{
    return subResponse(QStringLiteral("Refer a friend"), ctx.settings.referMessage);
}

HttpReply contact(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    const QString category = r.value(QStringLiteral("category")).trimmed();
    const QString message = r.value(QStringLiteral("message")).trimmed();
    // Only the message is required; an empty category is stored as it is. The length is measured
    // after trimming, so 4000 characters pass and 4001 do not.
    if (message.isEmpty()) return WebContext::missing(QStringLiteral("a message"));
    if (message.size() > 4000) return HttpReply::invalid(QStringLiteral("The message is too long."));
    const QJsonObject body{{QStringLiteral("category"), category}, {QStringLiteral("message"), message}};
    // Category and message are packed into one compact JSON text, because the store call takes a
    // single body.
    ctx.store.addSupportMessage(user.id, QStringLiteral("contact"),
                                QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)));
    return HttpReply::valid(QStringLiteral("Thank you! Our support team will get back to you soon."));
}

HttpReply emailRefer(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    const QString code = r.value(QStringLiteral("refer_code")).trimmed();
    const auto referrer = ctx.store.users().byReferCode(code);
    // An unknown code and the user's own code get the same answer. This is tested before the
    // applied-already check, so a bad code is reported as bad even for a user who has a referrer.
    if (!referrer || referrer->id == user.id) return HttpReply::invalid(QStringLiteral("The referral code is not valid."));
    if (!user.referredBy.isEmpty()) return HttpReply::invalid(QStringLiteral("A referral code has already been applied."));
    ctx.store.users().setReferredBy(user.id, code);
    return HttpReply::valid(QStringLiteral("Referral code applied."));
}

HttpReply tournamentRegister(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    const QString id = r.value(QStringLiteral("tournament_id")).trimmed();
    if (id.isEmpty()) return WebContext::missing(QStringLiteral("a tournament"));
    const auto t = ctx.store.tournaments().byId(id);
    // Cash tournaments need cash play switched on and an account that is neither blocked nor a
    // guest. An id that is not found skips this gate and is answered through the outcome of
    // registerPlayer.
    if (t && t->cash && (!ctx.settings.cashPlay || user.blocked || user.guest))
        return HttpReply::invalid(QStringLiteral("Cash tournaments are not available for your account."));
    // registerPlayer decides and reports with a single word. A word not listed below, such as a
    // new one added in the store, falls through to the general error at the end, so add its reply
    // here too.
    const QString outcome = ctx.store.tournaments().registerPlayer(id, user.id);
    if (outcome == QLatin1String("registered")) return HttpReply::valid(QStringLiteral("You are registered for the tournament."));
    if (outcome == QLatin1String("already")) return HttpReply::invalid(QStringLiteral("You are already registered for this tournament."));
    if (outcome == QLatin1String("closed")) return HttpReply::invalid(QStringLiteral("Registration for this tournament is closed."));
    if (outcome == QLatin1String("full")) return HttpReply::invalid(QStringLiteral("This tournament is full."));
    if (outcome == QLatin1String("insufficient"))
        return HttpReply::invalid(QStringLiteral("You do not have enough balance for the entry fee."));
    if (outcome == QLatin1String("unknown")) return HttpReply::invalid(QStringLiteral("This tournament does not exist."));
    return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
}

HttpReply hostedGames(WebContext& ctx, const WebRequest&, const UserRow& user)
{
    QJsonArray list;
    // Ids are sent as strings, and the creation time is in UTC although the text carries no zone
    // mark.
    for (const HostedGameRow& g : ctx.store.tournaments().hostedBy(user.id))
        list.append(QJsonObject{
            {QStringLiteral("id"), QString::number(g.id)},
            {QStringLiteral("registered_player_id"), QString::number(g.hostUserId)},
            {QStringLiteral("table_id"), g.tableId},
            {QStringLiteral("bet_amount"), g.betAmount},
            {QStringLiteral("game_sub_type"), g.gameSubType},
            {QStringLiteral("created_date"),
             QDateTime::fromSecsSinceEpoch(g.createdAt, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        });
    return HttpReply::valid(QStringLiteral("Hosted games"), list);
}

HttpReply checkLocation(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    bool okLat = false, okLon = false;
    const double lat = r.value(QStringLiteral("latitude")).trimmed().toDouble(&okLat);
    const double lon = r.value(QStringLiteral("longitude")).trimmed().toDouble(&okLon);
    // Missing or unreadable numbers and values off the globe share one refusal, ahead of the
    // account checks. The limits themselves, such as latitude 90, are accepted.
    if (!okLat || !okLon || lat < -90 || lat > 90 || lon < -180 || lon > 180)
        return HttpReply::invalid(QStringLiteral("We could not read your location. Please turn on location services."));
    // Account and site-wide refusals come before the position test, so a blocked user gets that
    // reason wherever they are.
    if (user.blocked) return HttpReply::invalid(QStringLiteral("Cash games are not available for your account."));
    if (!ctx.settings.cashPlay) return HttpReply::invalid(QStringLiteral("Cash games are not available right now."));
    // Cash play is offered in India only.
    const bool inIndia = lat >= 6.0 && lat <= 37.6 && lon >= 68.0 && lon <= 97.5;
    // The test is a plain rectangle with its edges included: latitude 28.6, longitude 77.2 is
    // inside, while 51.5, -0.1 fails on both.
    if (!inIndia) return HttpReply::invalid(QStringLiteral("Cash games are not available in your location."));
    return HttpReply::valid(QStringLiteral("Location verified."));
}

}  // namespace

void install(Router& router, WebContext& ctx)
{
    // The stored handlers keep a reference to ctx, so it must outlive the router. fn is copied, as
    // it is a parameter of this short-lived lambda.
    auto account = [&](const char* path, HttpReply (*fn)(WebContext&, const WebRequest&, const UserRow&)) {
        ctx.account(router, QString::fromLatin1(path),
                    [&ctx, fn](const WebRequest& r, const UserRow& u) { return fn(ctx, r, u); });
    };
    // Handlers added here get no UserRow and must not rely on a signed-in user.
    auto open = [&](const QByteArray& method, const char* path, HttpReply (*fn)(WebContext&, const WebRequest&)) {
        ctx.api(router, method, QString::fromLatin1(path), [&ctx, fn](const WebRequest& r) { return fn(ctx, r); });
    };
    account("api/profile", profile);
    account("api/profile/update_username", updateUsername);
    account("api/update_profile/avatar", updateAvatar);
    account("api/update_profile", updateProfile);
    account("api/update_profile/email", updateEmail);
    account("api/contact", contact);
    account("api/email_refer", emailRefer);
    account("api/tournament_register", tournamentRegister);
    account("api/hosted_private_games_details", hostedGames);
    account("api/check_location", checkLocation);
    open("GET", "api/avatars", avatars);
    open("GET", "api/check_for_version_update", checkVersion);
    open("POST", "api/refer_friend/info", referInfo);
}

}  // namespace house::ProfileApi
