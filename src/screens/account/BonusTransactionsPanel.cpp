/*
 * Fetches the bonus records and turns them into rows for the base panel. fetch() hands the API a
 * callback, which builds the rows through the static row() and passes them to setReply() together
 * with the reply's validity.
 */
#include "screens/account/BonusTransactionsPanel.h"

#include "foundation/Formatter.h"
#include "foundation/Money.h"

#include <cmath>
#include "foundation/UiServices.h"
#include "webapi/APIManager.h"

namespace rummy {

BonusTransactionsPanel::BonusTransactionsPanel(FrameLoop& loop, APIManager& api, QObject* parent)
    : TransactionsPanel(loop, Screens::bonusTransactionsPanel, QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Bonus history")), parent)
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
    setReply(reply.isValid(), std::move(rows));
}

TransactionsPanel::Row BonusTransactionsPanel::row(const BonusTransactionsModel& r)
{
    // A debit takes bonus away: its amount reads below zero.
    const bool debit = r.transaction_type.compare(QLatin1String("debit"), Qt::CaseInsensitive) == 0;
    // An amount that does not parse is shown as the server's own text, without a sign change.
    const auto amount = Money::parse(r.amount);
    Row row;
    row.transactionId = r.ref_id;
    row.dateAndTime = Formatter::dateText(r.created_date_time);
    // Taking the absolute value first makes a debit of "50" and one of "-50" both read as minus
    // 50; a credit keeps the sign it came with.
    row.amount = amount ? Formatter::cash(debit ? -std::abs(*amount) : *amount) : r.amount;
    row.remarkText = r.remark.isEmpty() ? tr("Bonus") : r.remark;
    row.status = debit ? tr("Used") : tr("Credited");
    row.statusKind = debit ? QString() : QStringLiteral("credited");
    return row;
}

} // namespace rummy
