#pragma once
// What the three transaction lists share: a status line while fetching or when there
// is nothing to show, and one row per record in reply order: what it was, its date
// and amount as the player reads them, and its status as a coloured chip. Each showing fetches again; a fresh reply replaces the rows of an earlier
// showing, so a list never shows a record twice. Closing removes the rows at once.
#include "foundation/Response.h"
#include "shell/Screen.h"

#include <QVariantList>
#include <functional>

namespace rummy {

class TransactionsPanel : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString errorMessageText READ errorMessageText NOTIFY rowsChanged)
    Q_PROPERTY(bool errorMessageShown READ errorMessageShown NOTIFY rowsChanged)

public:
    static inline const QString nothingFound = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Sorry! There is no transaction found in your wallet history"));

    struct Row
    {
        QString transactionId; // the record's reference; empty when the server has none
        QString dateAndTime;   // "26 Dec 2026, 12:21 AM"
        QString amount;        // "₹1,500.00"
        QString remarkText;    // what it was: "Cash deposit", "Bank transfer · UTR 123"
        QString status;        // the chip's word: "Credited", "Failed", "Pending"; empty: no chip
        QString statusKind;    // its colour: "credited", "failed", "pending" or "" (neutral)
        QString detailText;    // a second line where the server says more (deductions)
    };

    // The colour class of a server's status word, whatever its case: money that
    // arrived, money that did not, or money still on its way.
    static QString statusKindOf(const QString& status);

    QString title() const { return m_title; }
    QVariantList rows() const;
    int rowCount() const { return int(m_rows.size()); }
    const QList<Row>& rowList() const { return m_rows; }
    QString errorMessageText() const { return m_status; }
    bool errorMessageShown() const { return !m_status.isEmpty(); }

    Q_INVOKABLE void backBtn() { DeactivatePanel(); }
    Q_INVOKABLE void DeactivatePanel();
    void clearAccount();

signals:
    void rowsChanged();

protected:
    TransactionsPanel(FrameLoop& loop, const QString& name, QString title, QObject* parent);
    // Starts the list call; the reply comes back through setReply().
    virtual Task fetch() = 0;
    void setReply(bool valid, QList<Row> rows);
    void onShown() override;

private:
    QString m_title;
    QList<Row> m_rows;
    QString m_status;
    ScopedTask m_fetch;
};

} // namespace rummy
