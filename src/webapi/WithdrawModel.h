#pragma once
// Reply of the withdrawal verification and request; amounts as the server states them. All fields are text.
#include "foundation/Record.h"

namespace rummy {

struct WithdrawModel
{
    QString service_charge;
    QString tds;
    QString amount;

    RUMMY_RECORD(WithdrawModel, service_charge, tds, amount)
    bool operator==(const WithdrawModel&) const = default;
};

} // namespace rummy
