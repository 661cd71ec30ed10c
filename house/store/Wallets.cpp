/*
 * Moves players' money. Balances change here only through apply, which writes a transactions row
 * beside each change. Deposits and coin purchases start as a pending payment; markPaid moves it on
 * and completePayment then credits it. Withdrawals debit winnings when requested and are marked
 * completed later. completePayment and requestWithdrawal call apply inside their own transaction,
 * which it joins, so the balance and the rows that explain it change together or not at all.
 */
#include "house/store/Wallets.h"

#include "house/store/Database.h"
#include "house/store/Sessions.h"

namespace house {

namespace {

// readTx reads by position, so keep this order and its own in step.
const char* kTxColumns =
    "id, user_id, kind, payment_id, status, note, chips_delta, in_play_chips_delta, deposit_delta, "
    "winnings_delta, bonus_delta, in_play_delta, coins_delta, created_at";

TransactionRow readTx(const QSqlQuery& q)
{
    TransactionRow t;
    int i = 0;
    t.id = q.value(i++).toLongLong();
    t.userId = q.value(i++).toLongLong();
    t.kind = q.value(i++).toString();
    t.paymentId = q.value(i++).toString();
    t.status = q.value(i++).toString();
    t.note = q.value(i++).toString();
    t.chips = q.value(i++).toLongLong();
    t.inPlayChips = q.value(i++).toLongLong();
    t.depositPaise = q.value(i++).toLongLong();
    t.winningsPaise = q.value(i++).toLongLong();
    t.bonusPaise = q.value(i++).toLongLong();
    t.inPlayPaise = q.value(i++).toLongLong();
    t.coins = q.value(i++).toLongLong();
    t.createdAt = q.value(i++).toLongLong();
    return t;
}

PaymentRow readPayment(const QSqlQuery& q)
{
    return PaymentRow{q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toString(),
                      q.value(3).toLongLong(), q.value(4).toLongLong(), q.value(5).toString(),
                      q.value(6).toLongLong()};
}

// A change is accepted or refused as a whole: no balance may end below zero. With 50 chips, a
// delta of -80 gives -30 and is refused even if the other deltas fit; -50 gives 0 and passes.
bool fits(const WalletRow& w, const WalletChange& c)
{
    return w.chips + c.chips >= 0 && w.inPlayChips + c.inPlayChips >= 0 && w.depositPaise + c.depositPaise >= 0 &&
           w.winningsPaise + c.winningsPaise >= 0 && w.bonusPaise + c.bonusPaise >= 0 &&
           w.inPlayPaise + c.inPlayPaise >= 0 && w.coins + c.coins >= 0;
}

}  // namespace

std::optional<WalletRow> Wallets::of(qint64 userId) const
{
    std::optional<WalletRow> row;
    db_.readOne(QStringLiteral("SELECT chips, in_play_chips, deposit_paise, winnings_paise, bonus_paise, "
                               "in_play_paise, coins FROM wallets WHERE user_id = ?"),
                {userId}, [&](const QSqlQuery& q) {
                    row = WalletRow{userId, q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                                    q.value(3).toLongLong(), q.value(4).toLongLong(), q.value(5).toLongLong(),
                                    q.value(6).toLongLong()};
                });
    return row;
}

// Checks, updates and records one change, and returns the id of its transactions row. Inside
// another transaction it joins that one, so the outer work must return false when this gives
// nullopt, as both callers here do.
std::optional<qint64> Wallets::apply(qint64 userId, const WalletChange& c, QString* error)
{
    // Covers failed statements and also a user without a wallet; the checks below replace it with
    // a closer reason.
    QString why = QStringLiteral("database");
    qint64 txId = 0;
    const bool ok = db_.transaction([&] {
        auto wallet = of(userId);
        if (!wallet) return false;
        // The balance test comes first, so a repeated payment id that also no longer fits is
        // reported as "insufficient", not "duplicate".
        if (!fits(*wallet, c)) {
            why = QStringLiteral("insufficient");
            return false;
        }
        if (!c.paymentId.isEmpty() && transactionByPaymentId(c.paymentId)) {
            why = QStringLiteral("duplicate");
            return false;
        }
        if (!db_.exec(QStringLiteral("UPDATE wallets SET chips = chips + ?, in_play_chips = in_play_chips + ?, "
                                     "deposit_paise = deposit_paise + ?, winnings_paise = winnings_paise + ?, "
                                     "bonus_paise = bonus_paise + ?, in_play_paise = in_play_paise + ?, "
                                     "coins = coins + ? WHERE user_id = ?"),
                      {c.chips, c.inPlayChips, c.depositPaise, c.winningsPaise, c.bonusPaise, c.inPlayPaise, c.coins,
                       userId}))
            return false;
        // Deltas are stored signed, exactly as applied. A missing payment id becomes NULL, so
        // changes without one do not collide as duplicates.
        auto q = db_.exec(
            QStringLiteral("INSERT INTO transactions (user_id, kind, payment_id, status, note, chips_delta, "
                           "in_play_chips_delta, deposit_delta, winnings_delta, bonus_delta, in_play_delta, "
                           "coins_delta, created_at) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {userId, c.kind, c.paymentId.isEmpty() ? QVariant() : QVariant(c.paymentId), c.status, c.note, c.chips,
             c.inPlayChips, c.depositPaise, c.winningsPaise, c.bonusPaise, c.inPlayPaise, c.coins, clock_()});
        if (!q) return false;
        txId = q->lastInsertId().toLongLong();
        return true;
    });
    if (!ok) {
        if (error) *error = why;
        return std::nullopt;
    }
    return txId;
}

// An empty kinds list means every kind. Otherwise each kind gets a placeholder: two kinds give
// "kind IN (?,?)", and the binds must stay in the order user id, kinds, limit.
QList<TransactionRow> Wallets::history(qint64 userId, const QStringList& kinds, int limit) const
{
    QString sql = QStringLiteral("SELECT %1 FROM transactions WHERE user_id = ?").arg(QLatin1String(kTxColumns));
    QVariantList binds{userId};
    if (!kinds.isEmpty()) {
        QStringList marks;
        for (const QString& kind : kinds) {
            marks << QStringLiteral("?");
            binds << kind;
        }
        sql += QStringLiteral(" AND kind IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    sql += QStringLiteral(" ORDER BY id DESC LIMIT ?");
    binds << limit;
    QList<TransactionRow> rows;
    auto q = db_.exec(sql, binds);
    while (q && q->next()) rows << readTx(*q);
    return rows;
}

std::optional<TransactionRow> Wallets::transactionByPaymentId(const QString& paymentId) const
{
    auto q = db_.exec(QStringLiteral("SELECT %1 FROM transactions WHERE payment_id = ?").arg(QLatin1String(kTxColumns)),
                      {paymentId});
    if (!q || !q->next()) return std::nullopt;
    return readTx(*q);
}

// Only opens a pending payment; no balance moves until completePayment.
std::optional<PaymentRow> Wallets::createPayment(qint64 userId, const QString& kind, qint64 amountPaise, qint64 coins)
{
    // 24 hex digits of a random token carry 96 bits, so a repeated id is not a practical concern.
    const QString id = QStringLiteral("pay_") + Sessions::newToken().left(24);
    if (!db_.exec(QStringLiteral("INSERT INTO payments (payment_id, user_id, kind, amount_paise, coins, status, "
                                 "created_at) VALUES (?,?,?,?,?,'pending',?)"),
                  {id, userId, kind, amountPaise, coins, clock_()}))
        return std::nullopt;
    return payment(id);
}

std::optional<PaymentRow> Wallets::payment(const QString& paymentId) const
{
    auto q = db_.exec(QStringLiteral("SELECT payment_id, user_id, kind, amount_paise, coins, status, created_at "
                                     "FROM payments WHERE payment_id = ?"),
                      {paymentId});
    if (!q || !q->next()) return std::nullopt;
    return readPayment(*q);
}

// Credits a payment that markPaid has moved to "paid". The status is read inside the transaction,
// and apply also refuses a payment id it has already recorded, so a call after a successful one
// adds nothing and answers "already".
QString Wallets::completePayment(const QString& paymentId)
{
    QString outcome = QStringLiteral("unknown");
    db_.transaction([&] {
        auto p = payment(paymentId);
        if (!p) return false;
        if (p->status == QLatin1String("success")) {
            outcome = QStringLiteral("already");
            return false;
        }
        // A payment still pending also answers "failed" here, although its row is untouched and
        // can still be marked paid later.
        if (p->status != QLatin1String("paid")) {
            outcome = QStringLiteral("failed");
            return false;
        }
        WalletChange credit;
        credit.kind = p->kind == QLatin1String("coins") ? QStringLiteral("coin_purchase") : QStringLiteral("deposit");
        credit.paymentId = paymentId;
        // Just one balance is credited: a "coins" payment of 9900 paise for 100 coins adds 100
        // coins and no deposit.
        if (p->kind == QLatin1String("coins"))
            credit.coins = p->coins;
        else
            credit.depositPaise = p->amountPaise;
        QString why;
        if (!apply(p->userId, credit, &why)) {
            outcome = why == QLatin1String("duplicate") ? QStringLiteral("already") : QStringLiteral("failed");
            return false;
        }
        // Shares the transaction with the credit; if it fails, returning false takes the credit
        // back too.
        if (!db_.exec(QStringLiteral("UPDATE payments SET status = 'success' WHERE payment_id = ?"), {paymentId}))
            return false;
        outcome = QStringLiteral("credited");
        return true;
    });
    return outcome;
}

// The status test is part of the UPDATE, so a repeated call, or one for a payment that has failed
// or expired meanwhile, changes no row and gives false.
bool Wallets::markPaid(const QString& paymentId)
{
    auto q = db_.exec(QStringLiteral("UPDATE payments SET status = 'paid' WHERE payment_id = ? AND status = 'pending'"),
                      {paymentId});
    return q && q->numRowsAffected() == 1;
}

QList<PaymentRow> Wallets::payments(qint64 userId, const QString& status) const
{
    QList<PaymentRow> rows;
    // status is bound twice because each ? takes its own value. rowid orders payments created in
    // the same second, latest insert first.
    auto q = db_.exec(QStringLiteral("SELECT payment_id, user_id, kind, amount_paise, coins, status, created_at "
                                     "FROM payments WHERE user_id = ? AND (? = '' OR status = ?) "
                                     "ORDER BY created_at DESC, rowid DESC"),
                      {userId, status, status});
    while (q && q->next()) rows << readPayment(*q);
    return rows;
}

// A payment already marked paid is left alone, so a late failure cannot undo it.
bool Wallets::failPayment(const QString& paymentId)
{
    auto q = db_.exec(QStringLiteral("UPDATE payments SET status = 'failed' WHERE payment_id = ? AND status = 'pending'"),
                      {paymentId});
    return q && q->numRowsAffected() == 1;
}

// The cutoff is inclusive: at clock 10000 with an age of 3600, pending payments created at 6400 or
// earlier expire, and markPaid refuses them from then on. 0 means none were due or the statement
// failed.
int Wallets::expirePayments(qint64 ageSeconds)
{
    auto q = db_.exec(QStringLiteral("UPDATE payments SET status = 'expired' WHERE status = 'pending' AND created_at <= ?"),
                      {clock_() - ageSeconds});
    return q ? q->numRowsAffected() : 0;
}

// Takes the full amount out of winnings at once, so it cannot be spent again while the request is
// pending. Deposits are not drawn on: if winnings alone fall short, error is "insufficient".
std::optional<WithdrawalRow> Wallets::requestWithdrawal(qint64 userId, qint64 amountPaise, qint64 tdsPaise,
                                                         qint64 serviceChargePaise, QString* error)
{
    std::optional<WithdrawalRow> row;
    QString why = QStringLiteral("database");
    db_.transaction([&] {
        WalletChange debit;
        debit.kind = QStringLiteral("withdrawal");
        debit.status = QStringLiteral("pending");
        debit.winningsPaise = -amountPaise;
        auto txId = apply(userId, debit, &why);
        if (!txId) return false;
        // Both deductions come out of the amount, not on top of it: 100000 paise with 3000 and 500
        // deducted gives a net of 96500, while the wallet loses 100000.
        const qint64 net = amountPaise - tdsPaise - serviceChargePaise;
        const qint64 now = clock_();
        auto q = db_.exec(QStringLiteral("INSERT INTO withdrawals (user_id, amount_paise, tds_paise, "
                                         "service_charge_paise, net_paise, status, transaction_id, created_at) "
                                         "VALUES (?,?,?,?,?,'pending',?,?)"),
                          {userId, amountPaise, tdsPaise, serviceChargePaise, net, *txId, now});
        // Returning false here also undoes the debit made by apply.
        if (!q) return false;
        row = WithdrawalRow{q->lastInsertId().toLongLong(), userId, amountPaise, tdsPaise, serviceChargePaise, net,
                            QStringLiteral("pending"), *txId, now, {}, {}, 0};
        return true;
    });
    if (!row && error) *error = why;
    return row;
}

QList<WithdrawalRow> Wallets::withdrawals(qint64 userId) const
{
    QList<WithdrawalRow> rows;
    auto q = db_.exec(QStringLiteral("SELECT id, user_id, amount_paise, tds_paise, service_charge_paise, net_paise, "
                                     "status, transaction_id, created_at, transfer_utr, transfer_type, completed_at "
                                     "FROM withdrawals WHERE user_id = ? ORDER BY id DESC"),
                      {userId});
    while (q && q->next())
        rows << WithdrawalRow{q->value(0).toLongLong(), q->value(1).toLongLong(), q->value(2).toLongLong(),
                              q->value(3).toLongLong(), q->value(4).toLongLong(), q->value(5).toLongLong(),
                              q->value(6).toString(),   q->value(7).toLongLong(), q->value(8).toLongLong(),
                              q->value(9).toString(),   q->value(10).toString(),  q->value(11).toLongLong()};
    return rows;
}

// No balance changes here, since the amount left the wallet at the request. The pending test makes
// a second call return false and keeps the first transfer details and completion time.
bool Wallets::completeWithdrawal(qint64 withdrawalId, const QString& utr, const QString& transferType)
{
    auto q = db_.exec(QStringLiteral("UPDATE withdrawals SET status = 'completed', transfer_utr = ?, transfer_type = ?, "
                                     "completed_at = ? WHERE id = ? AND status = 'pending'"),
                      {utr, transferType, clock_(), withdrawalId});
    return q && q->numRowsAffected() == 1;
}

}  // namespace house
