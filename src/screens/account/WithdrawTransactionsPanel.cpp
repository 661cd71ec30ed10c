/*
 * Turns the server's withdrawal records into display rows for the transactions panel it derives
 * from. fetch() starts the API call, the callback converts each record through row(), and
 * setReply() hands the base class the outcome together with the rows.
 */
#include "screens/account/WithdrawTransactionsPanel.h"

#include "foundation/Formatter.h"
#include "foundation/Money.h"
#include "foundation/UiServices.h"
#include "webapi/APIManager.h"


namespace rummy {

WithdrawTransactionsPanel::WithdrawTransactionsPanel(FrameLoop& loop, APIManager& api, QObject* parent)
    : TransactionsPanel(loop, Screens::withdrawTransactionsPanel, QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Withdrawal history")), parent)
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
    // An invalid reply is handed on too, with whatever rows it held, so the base class learns of
    // the failure as well as of success.
    setReply(reply.isValid(), std::move(rows));
}

TransactionsPanel::Row WithdrawTransactionsPanel::row(const WithdrawTransactionsModel& r)
{
    // Only the exact word "Completed" carries the transfer's reference.
    const bool paid = r.request_status == QLatin1String("Completed");
    // An empty or all-space type reads as "Bank transfer". The text is used only in the UTR remark
    // below.
    const QString via = r.transfer_type.trimmed().isEmpty() ? tr("Bank transfer") : r.transfer_type.trimmed();
    Row row;
    row.transactionId = r.withdrawal_id;
    row.dateAndTime = Formatter::dateText(r.request_date_time);
    row.amount = Formatter::cashText(r.request_amount);
    // Both conditions count: a completed request without a reference gets the general remark
    // rather than an empty UTR.
    row.remarkText = paid && !r.transfer_utr_ref_id.isEmpty() ? tr("%1 · UTR %2").arg(via, r.transfer_utr_ref_id)
                                                               : tr("Withdrawal to your bank");
    row.status = r.request_status.trimmed();
    row.statusKind = statusKindOf(r.request_status);
    // What reaches the bank after the deductions, when the server says.
    if (!r.net_receivable.isEmpty()) {
        QStringList cuts;
        // A charge that can't be parsed, or is zero, is left out. A completed record with net 970,
        // TDS 30 and service charge 0 reads "Paid", the formatted 970, "after TDS" and the
        // formatted 30; a non-zero service charge would follow after "and".
        if (const auto tds = Money::parse(r.tds_charge); tds && *tds != 0)
            cuts << tr("TDS %1").arg(Formatter::cash(*tds));
        if (const auto charge = Money::parse(r.service_charge); charge && *charge != 0)
            cuts << tr("service charge %1").arg(Formatter::cash(*charge));
        const QString net = Formatter::cashText(r.net_receivable);
        row.detailText = paid ? tr("Paid %1").arg(net) : tr("To be paid %1").arg(net);
        if (!cuts.isEmpty())
            row.detailText += tr(" after %1").arg(cuts.join(tr(" and ")));
    }
    return row;
}

} // namespace rummy
