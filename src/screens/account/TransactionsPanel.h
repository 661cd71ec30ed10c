#pragma once
// What the three transaction lists share: a status line while fetching or when there
// is nothing to show, and one row per record (id, date, amount, remark) in reply
// order. Each showing fetches again; a fresh reply replaces the rows of an earlier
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
    static inline const QString nothingFound = QStringLiteral("Sorry! There is no transaction found in your wallet history");

    struct Row
    {
        QString transactionId, dateAndTime, amount, remarkText;
    };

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
