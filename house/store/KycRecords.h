#pragma once
// KYC submissions (Aadhaar and PAN numbers with their three pictures) and bank details.
#include "house/store/StoreClock.h"
#include "house/store/StoreRecords.h"

#include <optional>

namespace house {

class Database;

class KycRecords {
public:
    KycRecords(Database& db, const StoreClock& clock) : db_(db), clock_(clock) {}

    // Replaces any earlier submission; status goes back to "pending" unless given.
    bool submit(const KycRow& row);
    std::optional<KycRow> of(qint64 userId) const;
    bool setStatus(qint64 userId, const QString& status);
    bool isVerified(qint64 userId) const;

    bool saveBank(const BankRow& row);
    std::optional<BankRow> bankOf(qint64 userId) const;
    bool setBankProof(qint64 userId, const QString& fileName);

private:
    Database& db_;
    const StoreClock& clock_;
};

}  // namespace house
