#pragma once
// The join-by-code panel of the private-table screen: the code field, join and close.
// Join sends the code as typed (the server decides), clears the field and hides at once.
#include "session/BaseView.h"

#include <QObject>
#include <functional>

namespace rummy {

class JoinPrivateTable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(QString tableIdField READ tableIdField WRITE setTableIdField NOTIFY changed)

public:
    // Set by the app: true (having told the player) when no new table may start today.
    std::function<bool()> tablesClosed;
    using QObject::QObject;

    bool showing() const { return m_showing; }
    QString tableIdField() const { return m_tableId; }
    void setTableIdField(const QString& text);

    void show();
    Q_INVOKABLE void joinPrivateTableBtn();
    Q_INVOKABLE void closePanelBtn();

signals:
    void changed();

private:
    BaseView m_joiner;
    QString m_tableId;
    bool m_showing = false;
};

} // namespace rummy
