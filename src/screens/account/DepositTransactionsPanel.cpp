/*
 * Supplies the deposit list for the shared transactions panel: fetch() starts the call, and its
 * reply becomes rows that go to the base class with the validity flag.
 */
#include "screens/account/DepositTransactionsPanel.h"

#include "foundation/Money.h"
#include "foundation/UiServices.h"
#include "webapi/APIManager.h"

namespace rummy {

DepositTransactionsPanel::DepositTransactionsPanel(FrameLoop& loop, APIManager& api, QObject* parent)
    : TransactionsPanel(loop, Screens::depositTransactionsPanel, QStringLiteral("Deposit history"), parent)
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
    // The status is always present and the comment only when there is one: status "Done" with
    // comment "Late" gives "Status : Done, Comment : Late", and without a comment just "Status :
    // Done".
    QString remark = QStringLiteral("Status : ") + r.transaction_status;
    if (!r.comment.isEmpty())
        remark += QStringLiteral(", Comment : ") + r.comment;
    return {r.transaction_id, r.updated_at, Money::rupeesText(r.credits_count), remark};
}

} // namespace rummy
