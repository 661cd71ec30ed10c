/*
 * Fetches the withdrawal records and turns each into a display row for the shared transactions
 * panel, which takes the rows and the reply's validity through setReply.
 */
#include "screens/account/WithdrawTransactionsPanel.h"

#include "foundation/Money.h"
#include "foundation/UiServices.h"
#include "webapi/APIManager.h"

namespace rummy {

WithdrawTransactionsPanel::WithdrawTransactionsPanel(FrameLoop& loop, APIManager& api, QObject* parent)
    : TransactionsPanel(loop, Screens::withdrawTransactionsPanel, QStringLiteral("Withdrawal history"), parent)
    , m_api(api)
{
}

Task WithdrawTransactionsPanel::fetch()
{
    return m_api.WithdrawTransactionsList([this](const Response<QList<WithdrawTransactionsModel>>& reply) { SetTransactionsInfoCallback(reply); });
}

void WithdrawTransactionsPanel::SetTransactionsInfoCallback(const Response<QList<WithdrawTransactionsModel>>& reply)
{
    // Rows are built before validity is looked at, so setReply gets both whatever the reply holds.
    QList<Row> rows;
    for (const WithdrawTransactionsModel& record : reply.data)
        rows << row(record);
    setReply(reply.isValid(), std::move(rows));
}

TransactionsPanel::Row WithdrawTransactionsPanel::row(const WithdrawTransactionsModel& r)
{
    QString remark = QStringLiteral("Request Status : ") + r.request_status;
    // Transfer details are added for the exact status Completed only, for example "Request Status
    // : Completed, Transfer UTR : 123, Transfer by : BANK"; other statuses stand alone.
    if (r.request_status == QLatin1String("Completed"))
        remark += QStringLiteral(", Transfer UTR : ") + r.transfer_utr_ref_id + QStringLiteral(", Transfer by : ") + r.transfer_type;
    return {r.withdrawal_id, r.request_date_time, Money::rupeesText(r.request_amount), remark};
}

} // namespace rummy
