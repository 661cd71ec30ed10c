#include "house/web/TestControl.h"

#include "house/web/Money.h"
#include "house/web/WebContext.h"
#include "house/web/WebLog.h"

#include <QJsonObject>

namespace house::TestControl {

namespace {

using Action = HttpReply (*)(WebContext&, const WebRequest&);

// Finds the player named by unique_name, trimmed. The result is empty when there is no such name,
// so handlers must test it and answer noPlayer before they use the row.
std::optional<UserRow> player(WebContext& ctx, const WebRequest& r)
{
    return ctx.store.users().byName(r.value(QStringLiteral("unique_name")).trimmed());
}

HttpReply noPlayer() { return HttpReply::invalid(QStringLiteral("No such player.")); }

// An absent status means "verified", so a bare call with a name is enough to pass a player. The
// store refuses when the player has no KYC record to update.
HttpReply verifyKyc(WebContext& ctx, const WebRequest& r)
{
    const auto u = player(ctx, r);
    if (!u) return noPlayer();
    const QString status = r.value(QStringLiteral("status")).isEmpty() ? QStringLiteral("verified") : r.value(QStringLiteral("status"));
    if (!ctx.store.kyc().setStatus(u->id, status)) return HttpReply::invalid(QStringLiteral("The player has no KYC."));
    return HttpReply::valid(QStringLiteral("KYC %1").arg(status));
}

HttpReply block(WebContext& ctx, const WebRequest& r)
{
    const auto u = player(ctx, r);
    if (!u) return noPlayer();
    // Anything but "0" blocks, a missing value included; unblocking needs an explicit blocked=0.
    const bool blocked = r.value(QStringLiteral("blocked")) != QLatin1String("0");
    ctx.store.users().setBlocked(u->id, blocked);
    return HttpReply::valid(blocked ? QStringLiteral("blocked") : QStringLiteral("unblocked"));
}

// Writes the current ctx.settings out: cash play and coin price go to the store as text, then the
// settings are saved to settingsPath. It takes its values from ctx.settings, so a handler must
// assign the new value before calling it. The result is that of the file save.
bool persist(WebContext& ctx)
{
    ctx.store.setSetting(QStringLiteral("cash_play"), WebContext::flag(ctx.settings.cashPlay));
    ctx.store.setSetting(QStringLiteral("coin_price"), QString::number(ctx.settings.coinPriceRupees));
    return ctx.settings.save(ctx.settingsPath);
}

// Ends a sign-in in two steps: the token is revoked in the store, then the realtime sessions that
// hold it are kicked. Revoking comes first, so the token is over even when the reply says that no
// realtime server or session was found.
HttpReply kick(WebContext& ctx, const WebRequest& r)
{
    const QString token = r.value(QStringLiteral("auth_token"));
    if (token.isEmpty()) return WebContext::missing(QStringLiteral("an auth_token"));
    // A kicked player signs in again; the token it held is over.
    ctx.store.sessions().revoke(token);
    if (!ctx.kickSessions) return HttpReply::invalid(QStringLiteral("The realtime server is not running."));
    const int kicked = ctx.kickSessions(token, r.value(QStringLiteral("message")));
    // Zero means the token had no realtime session to drop; the revocation above still stands.
    if (kicked == 0) return HttpReply::invalid(QStringLiteral("No realtime session for that token."));
    return HttpReply::valid(QStringLiteral("kicked %1").arg(kicked));
}

// A web sign-in ends as its expiry would: the realtime session it opened goes on, the
// next log-in with the token is refused.
HttpReply expireSignIn(WebContext& ctx, const WebRequest& r)
{
    const QString token = r.value(QStringLiteral("auth_token"));
    if (token.isEmpty()) return WebContext::missing(QStringLiteral("an auth_token"));
    if (!ctx.store.sessions().revoke(token)) return HttpReply::invalid(QStringLiteral("No such sign-in."));
    return HttpReply::valid(QStringLiteral("expired"));
}

// The house's record of a seated player's hand: the message is its card ids, comma-separated.
HttpReply hand(WebContext& ctx, const WebRequest& r)
{
    const QString name = r.value(QStringLiteral("unique_name")).trimmed();
    if (name.isEmpty()) return WebContext::missing(QStringLiteral("a unique_name"));
    // The hook is unset while no realtime server runs, so it is tested before it is called. The
    // same test guards standingsOf, setTotal and kickSessions.
    if (!ctx.handOf) return HttpReply::invalid(QStringLiteral("The realtime server is not running."));
    const auto ids = ctx.handOf(name);
    // An empty result means no running game, which is kept apart from a hand with no cards: that
    // one gives a valid reply with an empty message.
    if (!ids) return HttpReply::invalid(QStringLiteral("The player is at no running game."));
    QStringList text;
    for (int id : *ids) text << QString::number(id);
    return HttpReply::valid(text.join(QLatin1Char(',')));
}

// The named player's running game: each player's deal points and running total.
HttpReply standings(WebContext& ctx, const WebRequest& r)
{
    const QString name = r.value(QStringLiteral("unique_name")).trimmed();
    if (name.isEmpty()) return WebContext::missing(QStringLiteral("a unique_name"));
    if (!ctx.standingsOf) return HttpReply::invalid(QStringLiteral("The realtime server is not running."));
    const auto s = ctx.standingsOf(name);
    if (!s) return HttpReply::invalid(QStringLiteral("The player is at no running game."));
    return HttpReply::valid(QStringLiteral("standings"), *s);
}

// Sets a Pool or Deals player's running total (any player of a running game, bots too).
HttpReply total(WebContext& ctx, const WebRequest& r)
{
    const QString name = r.value(QStringLiteral("unique_name")).trimmed();
    // toInt gives 0 for text it cannot read, so the flag is what tells a real total of 0 from a
    // missing one. "0" is accepted, while "abc", an empty value and "-1" are refused.
    bool number = false;
    const int points = r.value(QStringLiteral("total")).toInt(&number);
    if (name.isEmpty() || !number || points < 0) return WebContext::missing(QStringLiteral("a unique_name and a total"));
    if (!ctx.setTotal) return HttpReply::invalid(QStringLiteral("The realtime server is not running."));
    if (!ctx.setTotal(name, points)) return HttpReply::invalid(QStringLiteral("The player is at no running game."));
    return HttpReply::valid(QStringLiteral("total %1").arg(points));
}

// As with block, any value but "0" switches it on, a missing one included. The change takes effect
// in ctx.settings at once, and persist then writes it out.
HttpReply cashPlay(WebContext& ctx, const WebRequest& r)
{
    ctx.settings.cashPlay = r.value(QStringLiteral("on")) != QLatin1String("0");
    persist(ctx);
    return HttpReply::valid(ctx.settings.cashPlay ? QStringLiteral("cash play on") : QStringLiteral("cash play off"));
}

HttpReply ads(WebContext& ctx, const WebRequest& r)
{
    ctx.settings.ads = r.value(QStringLiteral("on")) != QLatin1String("0");
    persist(ctx);
    return HttpReply::valid(ctx.settings.ads ? QStringLiteral("ads on") : QStringLiteral("ads off"));
}

HttpReply latestVersion(WebContext& ctx, const WebRequest& r)
{
    const QString version = r.value(QStringLiteral("version")).trimmed();
    if (version.isEmpty()) return WebContext::missing(QStringLiteral("a version"));
    ctx.settings.latestVersion = version;
    persist(ctx);
    return HttpReply::valid(QStringLiteral("latest version %1").arg(version));
}

// Pushes one notification and returns its id. With no unique_name the user id stays 0, which
// addresses everyone; a name that is given but unknown is refused, so a typing error does not turn
// into a message to all.
HttpReply notify(WebContext& ctx, const WebRequest& r)
{
    qint64 userId = 0;
    if (!r.value(QStringLiteral("unique_name")).trimmed().isEmpty()) {
        const auto u = player(ctx, r);
        if (!u) return noPlayer();
        userId = u->id;
    }
    const qint64 id = ctx.store.notifications().push(userId, r.value(QStringLiteral("title")), r.value(QStringLiteral("message")));
    return HttpReply::valid(QStringLiteral("notification %1").arg(id), QJsonObject{{QStringLiteral("id"), QString::number(id)}});
}

// Creates a tournament or edits the one with this id. It starts from the stored row, or a default
// one, and overwrites just the fields the request carries, so a call with id and status alone
// keeps title, fee and start. Nothing is saved until all checks have passed.
HttpReply tournament(WebContext& ctx, const WebRequest& r)
{
    const QString id = r.value(QStringLiteral("id")).trimmed();
    if (id.isEmpty()) return WebContext::missing(QStringLiteral("an id"));
    TournamentRow t = ctx.store.tournaments().byId(id).value_or(TournamentRow{});
    t.id = id;
    if (r.has(QStringLiteral("title"))) t.title = r.value(QStringLiteral("title"));
    if (t.title.isEmpty()) t.title = id;
    // Must be settled before entry_fee is read, since the fee's unit depends on it. Here just "1"
    // means cash.
    if (r.has(QStringLiteral("cash"))) t.cash = r.value(QStringLiteral("cash")) == QLatin1String("1");
    if (r.has(QStringLiteral("entry_fee"))) {
        const auto fee = Money::parseRupees(r.value(QStringLiteral("entry_fee")));
        if (!fee) return HttpReply::invalid(QStringLiteral("bad entry_fee"));
        // parseRupees returns hundredths, and a chip fee is kept as a plain count. An entry_fee of
        // "50" is parsed as 5000: a cash tournament stores 5000 paise, a chip tournament stores
        // 5000 / 100 = 50 chips in the same field.
        t.entryFeePaise = t.cash ? *fee : *fee / 100;
    }
    if (r.has(QStringLiteral("max_players"))) t.maxPlayers = r.value(QStringLiteral("max_players")).toInt();
    // Counted from the store's clock in seconds: "10" gives now + 600. Text that is no number
    // reads as 0 and so means now.
    if (r.has(QStringLiteral("starts_in_minutes")))
        t.startsAt = ctx.store.now() + r.value(QStringLiteral("starts_in_minutes")).toLongLong() * 60;
    // The request's status wins, then the stored one, then "registering". The check against the
    // list below covers whichever was chosen.
    t.status = r.value(QStringLiteral("status")).isEmpty() ? (t.status.isEmpty() ? QStringLiteral("registering") : t.status)
                                                            : r.value(QStringLiteral("status"));
    static const QStringList states{QStringLiteral("created"),  QStringLiteral("registering"), QStringLiteral("closed"),
                                    QStringLiteral("running"),  QStringLiteral("finished"),    QStringLiteral("cancelled")};
    if (!states.contains(t.status)) return HttpReply::invalid(QStringLiteral("status must be one of %1").arg(states.join(QLatin1Char(','))));
    if (!ctx.store.tournaments().save(t)) return HttpReply::invalid(QStringLiteral("could not save"));
    return HttpReply::valid(QStringLiteral("tournament %1 %2").arg(id, t.status));
}

// The price is in whole rupees per coin. Text such as "1.5" fails to parse and is refused, as are
// zero and negative prices. The coin purchase in the wallet endpoints compares against this same
// setting, so a new price applies to the next purchase.
HttpReply coinPrice(WebContext& ctx, const WebRequest& r)
{
    bool ok = false;
    const qint64 price = r.value(QStringLiteral("price")).toLongLong(&ok);
    if (!ok || price <= 0) return HttpReply::invalid(QStringLiteral("bad price"));
    ctx.settings.coinPriceRupees = price;
    persist(ctx);
    return HttpReply::valid(QStringLiteral("coin price %1").arg(price));
}

// The wheel's free-spin period, as an operator would change it while players are on.
HttpReply wheelPeriod(WebContext& ctx, const WebRequest& r)
{
    bool ok = false;
    const qint64 seconds = r.value(QStringLiteral("seconds")).toLongLong(&ok);
    if (!ok || seconds < 0) return HttpReply::invalid(QStringLiteral("bad seconds"));
    ctx.store.setSetting(QStringLiteral("free_spin_seconds"), QString::number(seconds));
    return HttpReply::valid(QStringLiteral("free spin every %1 s").arg(seconds));
}

// Mints a token for the trimmed, lower-cased address that runs out 3600 seconds, one hour, after
// the store's present time.
HttpReply idToken(WebContext& ctx, const WebRequest& r)
{
    const QString email = r.value(QStringLiteral("email")).trimmed().toLower();
    if (email.isEmpty()) return WebContext::missing(QStringLiteral("an e-mail"));
    return HttpReply::valid(QStringLiteral("id token"),
                            QJsonObject{{QStringLiteral("id_token"), ctx.idTokens.mint(email, ctx.store.now() + 3600)}});
}

// Adds the given amounts to a player's wallet in one change of kind "test_credit". Deposit,
// winnings and bonus are rupee texts turned into paise; chips and coins are plain counts.
HttpReply credit(WebContext& ctx, const WebRequest& r)
{
    const auto u = player(ctx, r);
    if (!u) return noPlayer();
    WalletChange c;
    c.kind = QStringLiteral("test_credit");
    // A missing amount counts as "0", so a caller can send just the ones it wants. Text that does
    // not parse stays empty and makes the whole credit fail before the wallet is touched.
    auto rupees = [&](const char* name) { return Money::parseRupees(r.value(QLatin1String(name)).isEmpty() ? QStringLiteral("0") : r.value(QLatin1String(name))); };
    const auto deposit = rupees("deposit"), winnings = rupees("winnings"), bonus = rupees("bonus");
    if (!deposit || !winnings || !bonus) return HttpReply::invalid(QStringLiteral("bad amount"));
    c.depositPaise = *deposit;
    c.winningsPaise = *winnings;
    c.bonusPaise = *bonus;
    c.chips = r.value(QStringLiteral("chips")).toLongLong();
    c.coins = r.value(QStringLiteral("coins")).toLongLong();
    if (!ctx.store.wallets().apply(u->id, c)) return HttpReply::invalid(QStringLiteral("could not credit"));
    return HttpReply::valid(QStringLiteral("credited"), ctx.userJson(*u));
}

// Pays out the player's latest pending withdrawal (or the one named by `id`).
HttpReply completeWithdrawal(WebContext& ctx, const WebRequest& r)
{
    const auto u = player(ctx, r);
    if (!u) return noPlayer();
    const QString utr = r.value(QStringLiteral("utr")).trimmed();
    if (utr.isEmpty()) return WebContext::missing(QStringLiteral("a utr"));
    const QString type = r.value(QStringLiteral("transfer_type")).trimmed().isEmpty() ? QStringLiteral("IMPS")
                                                                                     : r.value(QStringLiteral("transfer_type")).trimmed();
    // A missing id reads as 0, which stands for no particular withdrawal; the loop then takes the
    // first pending one in the list.
    const qint64 wanted = r.value(QStringLiteral("id")).toLongLong();
    for (const WithdrawalRow& w : ctx.store.wallets().withdrawals(u->id)) {
        if (w.status != QLatin1String("pending") || (wanted && w.id != wanted)) continue;
        // A failed completion ends the search instead of trying the next row, so one call never
        // pays out a different withdrawal from the one it picked. The reply is then the general
        // refusal below.
        if (!ctx.store.wallets().completeWithdrawal(w.id, utr, type)) break;
        return HttpReply::valid(QStringLiteral("withdrawal %1 completed").arg(w.id));
    }
    return HttpReply::invalid(QStringLiteral("No pending withdrawal."));
}

}  // namespace

void install(Router& router, WebContext& ctx)
{
    const QList<QPair<const char*, Action>> actions{
        {"verify_kyc", verifyKyc}, {"block", block},         {"cash_play", cashPlay}, {"ads", ads}, {"latest_version", latestVersion},
        {"notify", notify},        {"tournament", tournament}, {"coin_price", coinPrice}, {"id_token", idToken},
        {"wheel_period", wheelPeriod},
        {"credit", credit}, {"kick", kick}, {"expire_sign_in", expireSignIn}, {"complete_withdrawal", completeWithdrawal}, {"hand", hand},
        {"standings", standings}, {"total", total}};
    for (const auto& entry : actions) {
        const Action action = entry.second; // a named copy: clang 14 cannot capture structured bindings
        router.add("POST", QStringLiteral("test-control/") + QLatin1String(entry.first), [&ctx, action](const WebRequest& r) {
            if (!r.remote.isLoopback()) return HttpReply::invalid(QStringLiteral("Not available."), 403);
            return action(ctx, r);
        });
    }
    qCWarning(lcHouseWeb) << "test control is on (loopback callers only)";
}

}  // namespace house::TestControl
