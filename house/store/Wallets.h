#pragma once
// Balances and every movement of them. apply() changes the balances and writes the
// transaction row in one SQL transaction; a balance never goes below zero and a
// payment id credits at most once.
//
//   WalletChange entry{.kind = "game_entry", .note = tableId};
//   entry.depositPaise = -fee; entry.inPlayPaise = fee;
//   if (!store.wallets().apply(userId, entry, &why)) ...   // why == "insufficient"
#include "house/store/StoreClock.h"
#include "house/store/StoreRecords.h"

#include <optional>

namespace house {

class Database;

class Wallets {
public:
    Wallets(Database& db, const StoreClock& clock) : db_(db), clock_(clock) {}

    std::optional<WalletRow> of(qint64 userId) const;
    // The transaction id; nullopt with error "insufficient", "duplicate" or "database".
    std::optional<qint64> apply(qint64 userId, const WalletChange& change, QString* error = nullptr);
    QList<TransactionRow> history(qint64 userId, const QStringList& kinds = {}, int limit = 100) const;
    std::optional<TransactionRow> transactionByPaymentId(const QString& paymentId) const;

    // Payment orders: "pending" when made, "paid" or "failed" once the payment page is
    // left, "success" when completePayment() has credited it (exactly once).
    std::optional<PaymentRow> createPayment(qint64 userId, const QString& kind, qint64 amountPaise, qint64 coins);
    std::optional<PaymentRow> payment(const QString& paymentId) const;
    bool markPaid(const QString& paymentId);    // pending -> paid
    bool failPayment(const QString& paymentId); // pending -> failed (the payer cancelled)
    // Pending payments older than `ageSeconds` become "expired": nothing was taken and
    // the page no longer takes them. Returns how many.
    int expirePayments(qint64 ageSeconds);
    static constexpr qint64 kPaymentLifetime = 30 * 60;
    // Credits a paid payment (deposit cash or coins). Returns "credited", "already"
    // (credited before; nothing changes), "failed" (not paid) or "unknown".
    QString completePayment(const QString& paymentId);
    // The user's payments, newest first; status filter when given.
    QList<PaymentRow> payments(qint64 userId, const QString& status = {}) const;

    // Debits withdrawable cash and records the request; nullopt with "insufficient"/"database".
    std::optional<WithdrawalRow> requestWithdrawal(qint64 userId, qint64 amountPaise, qint64 tdsPaise,
                                                   qint64 serviceChargePaise, QString* error = nullptr);
    QList<WithdrawalRow> withdrawals(qint64 userId) const;
    // Marks a pending withdrawal paid out by a bank transfer; false when there is none.
    bool completeWithdrawal(qint64 withdrawalId, const QString& utr, const QString& transferType);

private:
    Database& db_;
    const StoreClock& clock_;
};

}  // namespace house
