/*
 * Keeps the rows and the status line of one list and hands both to QML through one signal. Showing
 * the panel sets the status and starts the subclass's fetch(), whose answer comes back through
 * setReply().
 */
#include "screens/account/TransactionsPanel.h"

#include <QVariantMap>

namespace rummy {

TransactionsPanel::TransactionsPanel(FrameLoop& loop, const QString& name, QString title, QObject* parent)
    : Screen(loop, name, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/TransactionsPanel.qml")),
             Orientation::Landscape, parent)
    , m_title(std::move(title))
{
}

QVariantList TransactionsPanel::rows() const
{
    QVariantList list;
    // QML sees each row as a plain map, so these keys are the names it has to use.
    for (const Row& r : m_rows)
        list << QVariantMap{{QStringLiteral("transactionId"), r.transactionId},
                            {QStringLiteral("dateAndTime"), r.dateAndTime},
                            {QStringLiteral("amount"), r.amount},
                            {QStringLiteral("remarkText"), r.remarkText}};
    return list;
}

void TransactionsPanel::onShown()
{
    // A transport failure leaves "Fetching...": the list call only logs it.
    m_status = QStringLiteral("Fetching...");
    emit rowsChanged();
    m_fetch = loop().start(fetch());
}

void TransactionsPanel::setReply(bool valid, QList<Row> rows)
{
    // A reply that lands after the screen has gone is dropped; the next showing fetches again.
    if (!showing())
        return;
    if (valid && !rows.isEmpty()) {
        m_status.clear();
        m_rows = std::move(rows);
    } else {
        m_status = nothingFound;
        m_rows.clear();
    }
    emit rowsChanged();
}

void TransactionsPanel::DeactivatePanel()
{
    if (!showing() || closing())
        return;
    m_rows.clear();
    emit rowsChanged();
    Close();
}

void TransactionsPanel::clearAccount()
{
    // Unlike a close, this empties the status too.
    m_rows.clear();
    m_status.clear();
    emit rowsChanged();
}

} // namespace rummy
