/*
 * Fetches the deposit records and hands them to the base panel as rows. The callback given in
 * fetch() converts the records with the static row(), then setReply() receives the rows and
 * whether the reply was valid.
 */
#include "screens/account/DepositTransactionsPanel.h"

#include "foundation/Formatter.h"
#include "foundation/UiServices.h"
#include "webapi/APIManager.h"


namespace rummy {

DepositTransactionsPanel::DepositTransactionsPanel(FrameLoop& loop, APIManager& api, QObject* parent)
    : TransactionsPanel(loop, Screens::depositTransactionsPanel, QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Deposit history")), parent)
    , m_api(api)
{
}

Task DepositTransactionsPanel::fetch()
{
    return m_api.DepositTransactionsList([this](const Response<QList<DepositTransactionsModel>>& reply) { SetTransactionsInfoCallback(reply); });
}

void DepositTransactionsPanel::SetTransactionsInfoCallback(const Response<QList<DepositTransactionsModel>>& reply)
{
    QList<Row> rows;
    for (const DepositTransactionsModel& record : reply.data)
        rows << row(record);
    setReply(reply.isValid(), std::move(rows));
}

TransactionsPanel::Row DepositTransactionsPanel::row(const DepositTransactionsModel& r)
{
    // "Success" is the gateway's word; the player reads that the money arrived.
    const bool success = r.transaction_status.compare(QLatin1String("success"), Qt::CaseInsensitive) == 0;
    Row row;
    row.transactionId = r.transaction_id;
    row.dateAndTime = Formatter::dateText(r.updated_at);
    row.amount = Formatter::cashText(r.credits_count);
    row.remarkText = r.comment.isEmpty() ? tr("Deposit") : r.comment;
    // A status other than "success", in any letter case, is shown in the server's words without
    // outer spaces: " failed " reads "failed".
    row.status = success ? tr("Credited") : r.transaction_status.trimmed();
    // The kind comes from the raw status, not from the text above, so translating "Credited"
    // cannot change it.
    row.statusKind = statusKindOf(r.transaction_status);
    return row;
}

} // namespace rummy
