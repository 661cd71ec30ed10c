/*
 * Plain record of a withdrawal: where the money goes, what was asked for, what is deducted and how
 * the request stands.
 */
#pragma once
// One row of the withdrawal history. All fields are text.
#include "foundation/Record.h"

namespace rummy {

struct WithdrawTransactionsModel
{
    QString id;
    QString withdrawal_id;
    QString players_id;
    QString transfer_type;
    QString transfer_to;
    QString paytm_mobile_number;
    QString paytm_person_name;
    QString account_number;
    QString account_holder_name;
    QString ifsc_code;
    QString bank_name;
    QString branch_name;
    // The amounts, percentages and charges below are text as well, so convert them before
    // calculating; the defaulted comparison also sees "100" and "100.00" as different.
    QString request_amount;
    QString tds_percentage;
    QString tds_charge;
    QString service_charge_percentage;
    QString service_charge;
    QString net_receivable;
    // Kept apart from `status` further down; the two are separate fields.
    QString request_status;
    QString request_date_time;
    QString response_date_time;
    QString status;
    QString transfer_utr_ref_id;

    // Names every member above, in the same order; a new member has to be added here too.
    RUMMY_RECORD(WithdrawTransactionsModel, id, withdrawal_id, players_id, transfer_type, transfer_to,
                 paytm_mobile_number, paytm_person_name, account_number, account_holder_name, ifsc_code,
                 bank_name, branch_name, request_amount, tds_percentage, tds_charge, service_charge_percentage,
                 service_charge, net_receivable, request_status, request_date_time, response_date_time, status,
                 transfer_utr_ref_id)
    bool operator==(const WithdrawTransactionsModel&) const = default;
};

} // namespace rummy
