#pragma once
// The stored bank account; bank_proof is the proof picture address, may be empty. All fields are text.
#include "foundation/Record.h"

namespace rummy {

struct BankDetailsModel
{
    QString account_number;
    QString account_holder_name;
    QString ifsc_code;
    QString bank_name;
    QString branch_name;
    QString bank_proof;

    RUMMY_RECORD(BankDetailsModel, account_number, account_holder_name, ifsc_code, bank_name, branch_name,
                 bank_proof)
    bool operator==(const BankDetailsModel&) const = default;
};

} // namespace rummy
