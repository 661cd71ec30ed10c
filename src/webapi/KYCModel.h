#pragma once
// The stored identity documents; verify_kyc "1" means verified. All fields are text.
#include "foundation/Record.h"

namespace rummy {

struct KYCModel
{
    QString aadhar;
    QString pan;
    QString verify_kyc;
    QString aadhar_front_image;
    QString aadhar_back_image;
    QString pan_card_image;
    // "pending" while the documents wait for the operator; absent from some servers.
    QString kyc_status;

    RUMMY_RECORD(KYCModel, aadhar, pan, verify_kyc, aadhar_front_image, aadhar_back_image, pan_card_image, kyc_status)
    bool operator==(const KYCModel&) const = default;
};

} // namespace rummy
