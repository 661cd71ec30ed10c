/*
 * Keeps at most one identity submission and one bank record per user, each with a status and the
 * time of its last change. Saving either record replaces the whole row, and an empty status
 * becomes pending, so edited details lose an earlier verification unless the caller passes the
 * status along. The bank proof picture can arrive before or after the other bank details, and both
 * orders end in one complete row.
 */
#include "house/store/KycRecords.h"

#include "house/store/Database.h"

namespace house {

// The replacement covers the pictures too: an empty picture field in the new row overwrites the
// stored name, unlike the bank proof, which saveBank carries over.
bool KycRecords::submit(const KycRow& row)
{
    const QString status = row.status.isEmpty() ? QStringLiteral("pending") : row.status;
    return bool(db_.exec(QStringLiteral("INSERT OR REPLACE INTO kyc (user_id, aadhaar_number, pan_number, "
                                        "aadhaar_front, aadhaar_back, pan_picture, status, updated_at) "
                                        "VALUES (?,?,?,?,?,?,?,?)"),
                         {row.userId, row.aadhaarNumber, row.panNumber, row.aadhaarFront, row.aadhaarBack,
                          row.panPicture, status, clock_()}));
}

std::optional<KycRow> KycRecords::of(qint64 userId) const
{
    auto q = db_.exec(QStringLiteral("SELECT aadhaar_number, pan_number, aadhaar_front, aadhaar_back, pan_picture, "
                                     "status, updated_at FROM kyc WHERE user_id = ?"),
                      {userId});
    if (!q || !q->next()) return std::nullopt;
    return KycRow{userId, q->value(0).toString(), q->value(1).toString(), q->value(2).toString(),
                  q->value(3).toString(), q->value(4).toString(), q->value(5).toString(), q->value(6).toLongLong()};
}

bool KycRecords::setStatus(qint64 userId, const QString& status)
{
    auto q = db_.exec(QStringLiteral("UPDATE kyc SET status = ?, updated_at = ? WHERE user_id = ?"),
                      {status, clock_(), userId});
    // An update that matches no row still succeeds in SQL, so the affected count is what tells a
    // user without a submission apart.
    return q && q->numRowsAffected() == 1;
}

bool KycRecords::isVerified(qint64 userId) const
{
    auto row = of(userId);
    // Only this exact text counts; a missing row, a failed read or any other status gives false.
    return row && row->status == QLatin1String("verified");
}

bool KycRecords::saveBank(const BankRow& row)
{
    const QString status = row.status.isEmpty() ? QStringLiteral("pending") : row.status;
    // The old proof has to be read before the statement below, because REPLACE deletes the
    // existing row first. An empty proof thus means keep the stored one, and this method cannot
    // clear it.
    const QString proof = row.proofPicture.isEmpty() && bankOf(row.userId) ? bankOf(row.userId)->proofPicture
                                                                           : row.proofPicture;
    return bool(db_.exec(QStringLiteral("INSERT OR REPLACE INTO bank_details (user_id, account_holder, "
                                        "account_number, ifsc, bank_name, branch, proof_picture, status, updated_at) "
                                        "VALUES (?,?,?,?,?,?,?,?,?)"),
                         {row.userId, row.accountHolder, row.accountNumber, row.ifsc, row.bankName, row.branch, proof,
                          status, clock_()}));
}

std::optional<BankRow> KycRecords::bankOf(qint64 userId) const
{
    auto q = db_.exec(QStringLiteral("SELECT account_holder, account_number, ifsc, bank_name, branch, proof_picture, "
                                     "status, updated_at FROM bank_details WHERE user_id = ?"),
                      {userId});
    if (!q || !q->next()) return std::nullopt;
    return BankRow{userId, q->value(0).toString(), q->value(1).toString(), q->value(2).toString(),
                   q->value(3).toString(), q->value(4).toString(), q->value(5).toString(), q->value(6).toString(),
                   q->value(7).toLongLong()};
}

bool KycRecords::setBankProof(qint64 userId, const QString& fileName)
{
    // An existing row changes only its proof and time, so its status stays as it was. Without a
    // row, a pending one is created with blank details for a later saveBank to fill.
    if (bankOf(userId)) {
        auto q = db_.exec(QStringLiteral("UPDATE bank_details SET proof_picture = ?, updated_at = ? WHERE user_id = ?"),
                          {fileName, clock_(), userId});
        return bool(q);
    }
    return bool(db_.exec(QStringLiteral("INSERT INTO bank_details (user_id, account_holder, account_number, ifsc, "
                                        "bank_name, proof_picture, status, updated_at) "
                                        "VALUES (?, '', '', '', '', ?, 'pending', ?)"),
                         {userId, fileName, clock_()}));
}

}  // namespace house
