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
    QList<Row> rows;
    for (const WithdrawTransactionsModel& record : reply.data)
        rows << row(record);
    setReply(reply.isValid(), std::move(rows));
}

TransactionsPanel::Row WithdrawTransactionsPanel::row(const WithdrawTransactionsModel& r)
{
    QString remark = QStringLiteral("Request Status : ") + r.request_status;
    if (r.request_status == QLatin1String("Completed"))
        remark += QStringLiteral(", Transfer UTR : ") + r.transfer_utr_ref_id + QStringLiteral(", Transfer by : ") + r.transfer_type;
    // What was asked and what reaches the bank after the deductions, when the server says.
    if (!r.net_receivable.isEmpty()) {
        const bool paid = r.request_status == QLatin1String("Completed");
        remark += QStringLiteral("\nRequested : ") + Money::rupeesText(r.request_amount)
            + (paid ? QStringLiteral(", Paid : ") : QStringLiteral(", To be paid : ")) + Money::rupeesText(r.net_receivable);
        QStringList cuts;
        if (const auto tds = Money::parse(r.tds_charge); tds && *tds != 0)
            cuts << QStringLiteral("TDS ") + Money::rupeesText(r.tds_charge);
        if (const auto charge = Money::parse(r.service_charge); charge && *charge != 0)
            cuts << QStringLiteral("service charge ") + Money::rupeesText(r.service_charge);
        if (!cuts.isEmpty())
            remark += QStringLiteral(" (") + cuts.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return {r.withdrawal_id, r.request_date_time, Money::rupeesText(r.request_amount), remark};
}

} // namespace rummy
