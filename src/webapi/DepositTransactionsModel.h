#pragma once
// One row of the deposit history. All fields are text.
#include "foundation/Record.h"

namespace rummy {

struct DepositTransactionsModel
{
    QString id;
    QString comment;
    QString credits_count;
    QString transaction_id;
    QString payment_gateway_id;
    QString created_at;
    QString updated_at;
    QString transaction_status;
    QString payment_gateway;

    RUMMY_RECORD(DepositTransactionsModel, id, comment, credits_count, transaction_id, payment_gateway_id,
                 created_at, updated_at, transaction_status, payment_gateway)
    bool operator==(const DepositTransactionsModel&) const = default;
};

} // namespace rummy
