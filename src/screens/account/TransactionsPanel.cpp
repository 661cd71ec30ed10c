/*
 * Holds one list of rows and one status line, and announces changes to either through the single
 * rowsChanged signal. A showing sets the status and starts the subclass's fetch(), whose reply
 * comes back to setReply() and leaves either rows or a status text, not both. Closing the panel or
 * ending the account empties the rows.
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

// Builds a new list on each read. The keys are plain strings, so the compiler will not catch a
// mismatch with the QML that reads them.
QVariantList TransactionsPanel::rows() const
{
    QVariantList list;
    for (const Row& r : m_rows)
        list << QVariantMap{{QStringLiteral("transactionId"), r.transactionId},
                            {QStringLiteral("dateAndTime"), r.dateAndTime},
                            {QStringLiteral("amount"), r.amount},
                            {QStringLiteral("remarkText"), r.remarkText},
                            {QStringLiteral("status"), r.status},
                            {QStringLiteral("statusKind"), r.statusKind},
                            {QStringLiteral("detailText"), r.detailText}};
    return list;
}

// Compares whole words after trimming and lowercasing: " Paid " gives "credited", while "Paid,
// being credited" matches only its own entry in the pending list. A word in none of the lists
// gives an empty string, the neutral colour.
QString TransactionsPanel::statusKindOf(const QString& status)
{
    const QString s = status.trimmed().toLower();
    static const QStringList pending = {QStringLiteral("pending"), QStringLiteral("processing"), QStringLiteral("in process"),
                                        QStringLiteral("initiated"), QStringLiteral("paid, being credited")};
    static const QStringList credited = {QStringLiteral("success"), QStringLiteral("successful"), QStringLiteral("completed"),
                                         QStringLiteral("credited"), QStringLiteral("credit"), QStringLiteral("paid")};
    static const QStringList failed = {QStringLiteral("failed"), QStringLiteral("failure"), QStringLiteral("cancelled"),
                                       QStringLiteral("canceled"), QStringLiteral("expired"), QStringLiteral("rejected"),
                                       QStringLiteral("declined"), QStringLiteral("debit")};
    if (pending.contains(s))
        return QStringLiteral("pending");
    if (credited.contains(s))
        return QStringLiteral("credited");
    if (failed.contains(s))
        return QStringLiteral("failed");
    return QString();
}

void TransactionsPanel::onShown()
{
    // A transport failure leaves "Fetching...": the list call only logs it.
    m_status = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Fetching..."));
    // The status is written before the fetch starts, so it cannot overwrite the result of a reply.
    emit rowsChanged();
    m_fetch = loop().start(fetch());
}

void TransactionsPanel::setReply(bool valid, QList<Row> rows)
{
    // A reply that lands when the panel is not showing is dropped whole, so it cannot refill a
    // list that was emptied on closing.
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

// Unlike DeactivatePanel(), this works whether or not the panel is showing, and it leaves the
// screen open or closed as it was.
void TransactionsPanel::clearAccount()
{
    m_rows.clear();
    m_status.clear();
    emit rowsChanged();
}

} // namespace rummy
