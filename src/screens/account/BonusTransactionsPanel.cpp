/*
 * Supplies the bonus list for the shared transactions panel: fetch() starts the call, and the
 * reply is turned into rows and handed to the base class through setReply().
 */
#include "screens/account/BonusTransactionsPanel.h"

#include "foundation/Money.h"
#include "foundation/UiServices.h"
#include "webapi/APIManager.h"

namespace rummy {

BonusTransactionsPanel::BonusTransactionsPanel(FrameLoop& loop, APIManager& api, QObject* parent)
    : TransactionsPanel(loop, Screens::bonusTransactionsPanel, QStringLiteral("Bonus history"), parent)
    , m_api(api)
{
}

Task BonusTransactionsPanel::fetch()
{
    return m_api.BonusTransactionsList([this](const Response<QList<BonusTransactionsModel>>& reply) { SetTransactionsInfoCallback(reply); });
}

void BonusTransactionsPanel::SetTransactionsInfoCallback(const Response<QList<BonusTransactionsModel>>& reply)
{
    QList<Row> rows;
    for (const BonusTransactionsModel& record : reply.data)
        rows << row(record);
    // A refused reply is passed on too, with its validity flag, so the base class learns of
    // failure as well as success.
    setReply(reply.isValid(), std::move(rows));
}

TransactionsPanel::Row BonusTransactionsPanel::row(const BonusTransactionsModel& r)
{
    return {r.ref_id, r.created_date_time, Money::rupeesText(r.amount), r.remark};
}

} // namespace rummy
