#pragma once
// One row of the bonus history. All fields are text.
#include "foundation/Record.h"

namespace rummy {

struct BonusTransactionsModel
{
    QString id;
    QString ref_id;
    QString transaction_type;
    QString amount;
    QString created_date_time;
    QString remark;
    QString type;

    RUMMY_RECORD(BonusTransactionsModel, id, ref_id, transaction_type, amount, created_date_time, remark, type)
    bool operator==(const BonusTransactionsModel&) const = default;
};

} // namespace rummy
