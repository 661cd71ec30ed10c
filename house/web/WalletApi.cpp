/*
 * Registers the wallet routes and answers them: amounts typed in rupees become paise, are checked
 * against the house's settings and go on to the store, which keeps the balances. A payment takes
 * two calls: one creates a payment row and returns the payment page's address, and a later
 * validation credits whatever has been marked paid since. A withdrawal is priced by one shared
 * function, first as a preview and then for the request itself, so both follow the same rules. The
 * history routes build their rows in full and cut out the asked page last.
 */
#include "house/web/WalletApi.h"

#include "house/web/Money.h"
#include "house/web/WebContext.h"
#include "house/web/WebLog.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <variant>

namespace house::WalletApi {

namespace {

// Formats epoch seconds in UTC with no zone marker in the text, so 0 reads 1970-01-01 00:00:00
// whatever the server's local zone.
QString dateText(qint64 secs)
{
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString rupeeSign() { return QString::fromUtf8("\u20B9"); }

// The minutes come from the same constant the expiry calls hand to the store, so text and rule
// change together. The division drops a remainder: a lifetime of 90 seconds would read as 1
// minute.
QString expiredText()
{
    return QStringLiteral("Your payment was not completed within %1 minutes and has expired. No money was taken.")
        .arg(Wallets::kPaymentLifetime / 60);
}

// The last step of both a deposit and a coin purchase. The payment row has to exist first, because
// its id is what ties the page's address to this player's order; the address travels back in the
// user JSON as deposite_url. Nothing is credited here, and both amounts must already be checked,
// since they are passed on as given.
HttpReply startPayment(WebContext& ctx, const UserRow& user, const QString& kind, qint64 paise, qint64 coins)
{
    const auto payment = ctx.store.wallets().createPayment(user.id, kind, paise, coins);
    if (!payment) return HttpReply::invalid(QStringLiteral("Something went wrong. Please try again."));
    const QString url = ctx.siteUrl(QStringLiteral("payment/page?payment_id=") + payment->paymentId);
    return HttpReply::valid(QStringLiteral("Continue to the payment page."), ctx.userJson(user, url));
}

// The first check that fails gives the reply, and no payment row is created until all of them have
// passed.
HttpReply deposit(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    const auto paise = Money::parseRupees(r.value(QStringLiteral("amount")));
    if (!paise) return HttpReply::invalid(QStringLiteral("Please enter a valid amount."));
    if (!ctx.settings.cashPlay) return HttpReply::invalid(QStringLiteral("Adding cash is not available right now."));
    if (user.guest) return HttpReply::invalid(QStringLiteral("Please register to add cash."));
    // Settings hold whole rupees while the parsed amount is in paise, hence the factor of 100.
    // With a minimum of 10 rupees, 999 paise is refused and 1000 passes; an amount equal to either
    // limit is allowed.
    if (*paise < ctx.settings.minDepositRupees * 100)
        return HttpReply::invalid(QStringLiteral("Minimum deposit amount is %1%2.").arg(rupeeSign()).arg(ctx.settings.minDepositRupees));
    if (*paise > ctx.settings.maxDepositRupees * 100)
        return HttpReply::invalid(QStringLiteral("Maximum deposit amount is %1%2.").arg(rupeeSign()).arg(ctx.settings.maxDepositRupees));
    // Every code that is not blank is refused, so no payment starts with a code that was not
    // applied.
    if (!r.value(QStringLiteral("bonus_code")).trimmed().isEmpty())
        return HttpReply::invalid(QStringLiteral("This bonus code is not valid."));
    return startPayment(ctx, user, QStringLiteral("deposit"), *paise, 0);
}

HttpReply addCoins(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    const auto paise = Money::parseRupees(r.value(QStringLiteral("amount")));
    bool ok = false;
    const qint64 coins = r.value(QStringLiteral("coins")).trimmed().toLongLong(&ok);
    // Empty or non-numeric coins leave ok false and are refused here. The upper bound also keeps
    // the price multiplication below small. That price must match to the paisa: 50 coins at 2
    // rupees have to arrive as 100 rupees, 50 * 2 * 100 = 10000 paise.
    if (!paise || !ok || coins <= 0 || coins > 1'000'000)
        return HttpReply::invalid(QStringLiteral("Please choose a valid coin pack."));
    // The price is the house's, whatever the app computed.
    if (*paise != coins * ctx.settings.coinPriceRupees * 100)
        return HttpReply::invalid(QStringLiteral("The coin price has changed. Please try again."));
    // A coin pack is a payment like any deposit: the same cap holds.
    if (*paise > ctx.settings.maxDepositRupees * 100)
        return HttpReply::invalid(QStringLiteral("Maximum deposit amount is %1%2.").arg(rupeeSign()).arg(ctx.settings.maxDepositRupees));
    // The coin count is stored with the payment, and depositValidation later reports it from that
    // row, not from a new request.
    return startPayment(ctx, user, QStringLiteral("coins"), *paise, coins);
}

// Settles by what the store says, not by anything in the request. When this call credits nothing,
// the reply explains the state of the latest payment instead.
HttpReply depositValidation(WebContext& ctx, const WebRequest&, const UserRow& user)
{
    // Has to run before any status is read, so that a payment past its lifetime is reported as
    // expired and not as still pending.
    ctx.store.wallets().expirePayments(Wallets::kPaymentLifetime);
    qint64 cash = 0, coins = 0;
    for (const PaymentRow& p : ctx.store.wallets().payments(user.id, QStringLiteral("paid"))) {
        // Only a payment that this very call credited counts. Any other answer leaves it out of
        // the totals, so the message does not announce money that was not added now.
        if (ctx.store.wallets().completePayment(p.paymentId) != QLatin1String("credited")) continue;
        // Coins and paise are different units and are summed apart. Paid deposits of 100 and 50
        // rupees plus a pack of 20 coins give cash 15000 and coins 20, and one message naming
        // both.
        if (p.kind == QLatin1String("coins"))
            coins += p.coins;
        else
            cash += p.amountPaise;
    }
    if (cash > 0 && coins > 0)
        return HttpReply::valid(QStringLiteral("%1%2 and %3 coins added to your wallet.")
                                    .arg(rupeeSign(), Money::rupeesText(cash)).arg(coins));
    if (cash > 0) return HttpReply::valid(QStringLiteral("%1%2 added to your wallet.").arg(rupeeSign(), Money::rupeesText(cash)));
    if (coins > 0) return HttpReply::valid(QStringLiteral("%1 coins added to your wallet.").arg(coins));
    // Read anew and without a status filter, since the loop above saw paid payments only. The
    // first entry is taken as the latest, so this relies on payments() returning the newest first.
    const auto latest = ctx.store.wallets().payments(user.id);
    if (!latest.isEmpty() && latest.first().status == QLatin1String("failed"))
        return HttpReply::invalid(QStringLiteral("Your payment was not completed. No money was taken."));
    if (!latest.isEmpty() && latest.first().status == QLatin1String("success"))
        return HttpReply::invalid(QStringLiteral("Your last payment is already in your wallet."));
    if (!latest.isEmpty() && latest.first().status == QLatin1String("pending"))
        return HttpReply::invalid(QStringLiteral("Your payment has not been completed yet."));
    if (!latest.isEmpty() && latest.first().status == QLatin1String("expired"))
        return HttpReply::invalid(expiredText());
    return HttpReply::invalid(QStringLiteral("There is no payment to confirm."));
}

// All three are in paise. The amount is gross: the two deductions stand beside it and are not yet
// taken off.
struct WithdrawQuote {
    qint64 amount = 0, tds = 0, serviceCharge = 0;
};

// The amount the house will pay out, or the refusal.
std::variant<WithdrawQuote, HttpReply> quote(WebContext& ctx, const WebRequest& r, const UserRow& user, bool capToBalance)
{
    const auto paise = Money::parseRupees(r.value(QStringLiteral("amount")));
    if (!paise || *paise <= 0) return HttpReply::invalid(QStringLiteral("Please enter a valid amount."));
    // Both withdrawal routes meet these checks in the same order, so the same problem gets the
    // same reason in the preview and in the request.
    const qint64 minimum = ctx.settings.minWithdrawRupees * 100;
    if (*paise < minimum)
        return HttpReply::invalid(
            QStringLiteral("Minimum withdrawal amount is %1%2.").arg(rupeeSign()).arg(ctx.settings.minWithdrawRupees));
    if (!ctx.store.kyc().isVerified(user.id))
        return HttpReply::invalid(QStringLiteral("Please complete your KYC before withdrawing."));
    const auto bank = ctx.store.kyc().bankOf(user.id);
    // A bank row can exist with blanks. The account number and the IFSC are required; a missing
    // bank name or branch does not stop a withdrawal.
    if (!bank || bank->accountNumber.isEmpty() || bank->ifsc.isEmpty())
        return HttpReply::invalid(QStringLiteral("Please add your bank details before withdrawing."));
    // Only winnings can be withdrawn; deposits and bonus do not count. A player without a wallet
    // row has 0 available.
    const qint64 available = ctx.store.wallets().of(user.id).value_or(WalletRow{}).winningsPaise;
    qint64 amount = *paise;
    // The preview may lower the amount to the balance, the request may not. With a minimum of 100
    // rupees and winnings of 250, asking for 400 previews 250 but is refused as a request. With
    // winnings of 80 both refuse, because the lowered amount would fall under the minimum.
    if (amount > available) {
        if (!capToBalance || available < minimum)
            return HttpReply::invalid(QStringLiteral("Your withdrawable balance is %1%2.")
                                          .arg(rupeeSign(), Money::rupeesText(available)));
        amount = available;
    }
    WithdrawQuote q;
    q.amount = amount;
    const qint64 threshold = ctx.settings.tdsThresholdRupees * 100;
    // The threshold itself is still free of TDS, and above it the percentage applies to the whole
    // amount, not just the excess. At a threshold of 10000 rupees and 30 percent, 10000 pays
    // nothing and 12000 pays 3600.
    q.tds = amount > threshold ? Money::percentOf(amount, ctx.settings.tdsPercent) : 0;
    // Taken on the gross as well, not on what TDS leaves. At 2 percent the same 12000 rupees cost
    // 240, so the player receives 12000 - 3600 - 240 = 8160.
    q.serviceCharge = Money::percentOf(amount, ctx.settings.serviceChargePercent);
    return q;
}

// The amount is the one quoted, which after a preview can be lower than what the player typed.
QJsonObject quoteJson(const WithdrawQuote& q)
{
    return QJsonObject{{QStringLiteral("service_charge"), Money::rupeesText(q.serviceCharge)},
                       {QStringLiteral("tds"), Money::rupeesText(q.tds)},
                       {QStringLiteral("amount"), Money::rupeesText(q.amount)}};
}

// Only reads: no balance is held for the player after this preview, which is why withdrawRequest
// quotes again from scratch.
HttpReply verifyWithdraw(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    auto result = quote(ctx, r, user, true);
    // get_if gives null when the variant holds a quote, so the std::get after it cannot throw.
    if (auto* refusal = std::get_if<HttpReply>(&result)) return *refusal;
    const auto q = std::get<WithdrawQuote>(result);
    return HttpReply::valid(QStringLiteral("You will receive %1%2 after TDS and service charge.")
                                .arg(rupeeSign(), Money::rupeesText(q.amount - q.tds - q.serviceCharge)),
                            quoteJson(q));
}

HttpReply withdrawRequest(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    auto result = quote(ctx, r, user, false);
    if (auto* refusal = std::get_if<HttpReply>(&result)) return *refusal;
    const auto q = std::get<WithdrawQuote>(result);
    QString why;
    // The store can still refuse after the quote has passed. Only its "insufficient" reason gets a
    // text of its own. The deductions it records come from this quote and never from the client.
    if (!ctx.store.wallets().requestWithdrawal(user.id, q.amount, q.tds, q.serviceCharge, &why))
        return HttpReply::invalid(why == QLatin1String("insufficient")
                                      ? QStringLiteral("Your withdrawable balance is too low.")
                                      : QStringLiteral("Something went wrong. Please try again."));
    return HttpReply::valid(QStringLiteral("Your withdrawal request of %1%2 has been received.")
                                .arg(rupeeSign(), Money::rupeesText(q.amount)),
                            quoteJson(q));
}

// start/per_page are sent empty by the app: empty means "everything, newest first".
QPair<int, int> page(const WebRequest& r)
{
    // toInt leaves its flag false for empty or non-numeric text, which then falls back to row 0
    // and 100 rows. 100 is also the most one reply carries: start 20 with per_page 500 gives {20,
    // 100}, and a start of -5 gives 0.
    bool okStart = false, okSize = false;
    const int start = r.value(QStringLiteral("start")).toInt(&okStart);
    const int size = r.value(QStringLiteral("per_page")).toInt(&okSize);
    return {okStart && start > 0 ? start : 0, okSize && size > 0 ? qMin(size, 100) : 100};
}

QJsonArray slice(const QJsonArray& all, const WebRequest& r)
{
    const auto [start, size] = page(r);
    QJsonArray out;
    // A start past the end yields an empty list, not an error. Of 250 rows, start 240 returns the
    // last 10.
    for (int i = start; i < all.size() && out.size() < size; ++i) out.append(all[i]);
    return out;
}

QString paymentStatus(const QString& status)
{
    if (status == QLatin1String("success")) return QStringLiteral("Success");
    // The payer left the page with Cancel: nothing went wrong, nothing was taken.
    if (status == QLatin1String("failed")) return QStringLiteral("Cancelled");
    if (status == QLatin1String("expired")) return QStringLiteral("Expired");
    // The payer has paid, but depositValidation has not yet credited the wallet.
    if (status == QLatin1String("paid")) return QStringLiteral("Paid, being credited");
    // Also the answer for any status not named above.
    return QStringLiteral("Pending");
}

QString paymentComment(const PaymentRow& p)
{
    const QString what = p.kind == QLatin1String("coins") ? QStringLiteral("Coin purchase (%1 coins)").arg(p.coins)
                                                          : QStringLiteral("Cash deposit");
    if (p.status == QLatin1String("expired"))
        return what + QStringLiteral(", not paid within %1 minutes, nothing taken").arg(Wallets::kPaymentLifetime / 60);
    if (p.status == QLatin1String("pending"))
        return what + QStringLiteral(", expires %1 minutes after it was made").arg(Wallets::kPaymentLifetime / 60);
    return what;
}

// Cash deposits and coin purchases alike: both are money the player paid.
HttpReply depositList(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    // The same expiry as in depositValidation, so both routes tell the player the same about an
    // old payment.
    ctx.store.wallets().expirePayments(Wallets::kPaymentLifetime);
    QJsonArray rows;
    int n = 0;
    for (const PaymentRow& p : ctx.store.wallets().payments(user.id)) {
        // Empty until the payment has been credited; the transaction id and updated_at below then
        // fall back to the payment's own id and creation time.
        const auto tx = ctx.store.wallets().transactionByPaymentId(p.paymentId);
        // The id is a position in the full list, counted before slicing, so numbering runs on
        // across pages: with start 20 the first row is 21.
        rows.append(QJsonObject{
            {QStringLiteral("id"), QString::number(++n)},
            {QStringLiteral("comment"), paymentComment(p)},
            {QStringLiteral("credits_count"), Money::rupeesText(p.amountPaise)},
            // The order's own id until a credit gives it a transaction number.
            {QStringLiteral("transaction_id"), tx ? QString::number(tx->id) : p.paymentId},
            {QStringLiteral("payment_gateway_id"), p.paymentId},
            {QStringLiteral("created_at"), dateText(p.createdAt)},
            {QStringLiteral("updated_at"), dateText(tx ? tx->createdAt : p.createdAt)},
            {QStringLiteral("transaction_status"), paymentStatus(p.status)},
            {QStringLiteral("payment_gateway"), QStringLiteral("House Pay")},
        });
    }
    return HttpReply::valid(QStringLiteral("Deposit history"), slice(rows, r));
}

QString requestStatus(const QString& status)
{
    if (status == QLatin1String("pending")) return QStringLiteral("Pending");
    if (status == QLatin1String("completed")) return QStringLiteral("Completed");
    // A status not known here reaches the player just as the store spells it.
    return status;
}

HttpReply withdrawList(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    // Read once and repeated in each row; without a bank row these fields stay blank.
    const BankRow bank = ctx.store.kyc().bankOf(user.id).value_or(BankRow{});
    QJsonArray rows;
    for (const WithdrawalRow& w : ctx.store.wallets().withdrawals(user.id)) {
        const QString amount = Money::rupeesText(w.amountPaise);
        // The number is padded to six digits, so id 42 becomes WD000042, and longer ids are not
        // cut. The charges are those stored with the request. tds_percentage reads 0 when nothing
        // was withheld, and response_date_time stays empty while completedAt is 0.
        rows.append(QJsonObject{
            {QStringLiteral("id"), QString::number(w.id)},
            {QStringLiteral("withdrawal_id"), QStringLiteral("WD%1").arg(w.id, 6, 10, QLatin1Char('0'))},
            {QStringLiteral("players_id"), QString::number(w.userId)},
            {QStringLiteral("transfer_type"), w.transferType.isEmpty() ? QStringLiteral("Bank") : w.transferType},
            {QStringLiteral("transfer_to"), bank.bankName},
            {QStringLiteral("paytm_mobile_number"), QString()},
            {QStringLiteral("paytm_person_name"), QString()},
            {QStringLiteral("account_number"), bank.accountNumber},
            {QStringLiteral("account_holder_name"), bank.accountHolder},
            {QStringLiteral("ifsc_code"), bank.ifsc},
            {QStringLiteral("bank_name"), bank.bankName},
            {QStringLiteral("branch_name"), bank.branch},
            {QStringLiteral("request_amount"), amount},
            {QStringLiteral("tds_percentage"), w.tdsPaise ? QString::number(ctx.settings.tdsPercent) : QStringLiteral("0")},
            {QStringLiteral("tds_charge"), Money::rupeesText(w.tdsPaise)},
            {QStringLiteral("service_charge_percentage"), QString::number(ctx.settings.serviceChargePercent)},
            {QStringLiteral("service_charge"), Money::rupeesText(w.serviceChargePaise)},
            {QStringLiteral("net_receivable"), Money::rupeesText(w.netPaise)},
            {QStringLiteral("request_status"), requestStatus(w.status)},
            {QStringLiteral("request_date_time"), dateText(w.createdAt)},
            {QStringLiteral("response_date_time"), w.completedAt ? dateText(w.completedAt) : QString()},
            {QStringLiteral("status"), w.status},
            {QStringLiteral("transfer_utr_ref_id"), w.transferUtr},
        });
    }
    return HttpReply::valid(QStringLiteral("Withdrawal history"), slice(rows, r));
}

// What a bonus change was, in words, for a change that carries no note of its own.
QString bonusRemark(const QString& kind)
{
    if (kind == QLatin1String("deposit")) return QStringLiteral("Deposit bonus");
    if (kind == QLatin1String("coin_purchase")) return QStringLiteral("Coin purchase bonus");
    if (kind == QLatin1String("withdrawal")) return QStringLiteral("Bonus used");
    return QStringLiteral("Promotional bonus");
}

HttpReply bonusList(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    QJsonArray rows;
    for (const TransactionRow& t : ctx.store.wallets().history(user.id, {}, 1000)) {
        // Transactions that left the bonus untouched are skipped. The sign gives the direction and
        // the amount is shown without it: -2500 paise becomes a Debit of 25 rupees.
        if (t.bonusPaise == 0) continue;
        rows.append(QJsonObject{
            {QStringLiteral("id"), QString::number(t.id)},
            {QStringLiteral("ref_id"), t.paymentId.isEmpty() ? QString::number(t.id) : t.paymentId},
            {QStringLiteral("transaction_type"), t.bonusPaise > 0 ? QStringLiteral("Credit") : QStringLiteral("Debit")},
            {QStringLiteral("amount"), Money::rupeesText(qAbs(t.bonusPaise))},
            {QStringLiteral("created_date_time"), dateText(t.createdAt)},
            {QStringLiteral("remark"), t.note.isEmpty() ? bonusRemark(t.kind) : t.note},
            {QStringLiteral("type"), t.kind},
        });
    }
    return HttpReply::valid(QStringLiteral("Bonus history"), slice(rows, r));
}

HttpReply gameHistory(WebContext& ctx, const WebRequest& r, const UserRow& user)
{
    QJsonArray rows;
    for (const GameHistoryRow& g : ctx.store.history().forUser(user.id, 1000)) {
        // won_paise is already the game's net for the player: entry fees and winnings both in it.
        const qint64 net = g.wonPaise;
        // The unit of amount depends on cash_game: a net of 1500 is shown as 15 rupees for a cash
        // game and as plain 1500 otherwise. A loss keeps its minus sign in the plain form.
        rows.append(QJsonObject{
            {QStringLiteral("id"), QString::number(g.id)},
            {QStringLiteral("table_id"), g.tableId},
            {QStringLiteral("amount"), g.cashGame ? Money::rupeesText(net) : QString::number(net)},
            {QStringLiteral("game_type"), g.gameName},
            {QStringLiteral("cash_game"), g.cashGame ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("played_at"), dateText(g.playedAt)},
        });
    }
    return HttpReply::valid(QStringLiteral("Game history"), slice(rows, r));
}

}  // namespace

void install(Router& router, WebContext& ctx)
{
    // This helper ends with install, but the handlers it registers live on in the router. They
    // therefore copy fn and refer to ctx itself, which has to outlive the router.
    auto account = [&](const char* path, HttpReply (*fn)(WebContext&, const WebRequest&, const UserRow&)) {
        ctx.account(router, QString::fromLatin1(path),
                    [&ctx, fn](const WebRequest& r, const UserRow& u) { return fn(ctx, r, u); });
    };
    // The paths are a contract with the clients, so spellings such as deposite and verfie_withdraw
    // have to stay as they are.
    account("api/deposite", deposit);
    account("api/add_coins", addCoins);
    account("api/deposite_validation", depositValidation);
    account("api/verfie_withdraw", verifyWithdraw);
    account("api/withdraw_request", withdrawRequest);
    account("api/deposit_list", depositList);
    account("api/withdraw_list", withdrawList);
    account("api/bonus_list", bonusList);
    account("api/game_history", gameHistory);
}

}  // namespace house::WalletApi
