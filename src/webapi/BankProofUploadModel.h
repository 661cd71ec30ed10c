#pragma once
// Reply of the bank proof upload: path goes back as bank_proof; full_path is for viewing. All fields are text.
#include "foundation/Record.h"

namespace rummy {

struct BankProofUploadModel
{
    QString path;
    QString full_path;

    RUMMY_RECORD(BankProofUploadModel, path, full_path)
    bool operator==(const BankProofUploadModel&) const = default;
};

} // namespace rummy
