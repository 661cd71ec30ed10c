#pragma once
// One preset amount of the add-cash screen. Switching it on copies its amount
// into the screen's amount field; only the "100" preset may start switched on.
#include <QColor>
#include <QObject>
#include <functional>

namespace rummy {

class AddCashMoneyHolderValues : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
    Q_PROPERTY(bool amountToggle READ amountToggle NOTIFY amountToggleChanged)
    Q_PROPERTY(QColor amountTextColor READ amountTextColor NOTIFY amountToggleChanged)

public:
    AddCashMoneyHolderValues(QString amountText, bool startsOn, QObject* parent = nullptr);

    static inline const QColor amountActiveTextColor{QStringLiteral("#2a1a0e")};
    static inline const QColor amountDeactiveTextColor{QStringLiteral("#fffaf0")};

    QString amountText() const { return m_amountText; }
    bool amountToggle() const { return m_on; }
    QColor amountTextColor() const { return m_on ? amountActiveTextColor : amountDeactiveTextColor; }

    // Where an "on" preset writes its amount: the add-cash screen's field.
    std::function<void(const QString&)> copyAmount;

    // Start: recolour, keep "on" only for "100", and copy the amount when on.
    void Start();
    // The player's tap.
    Q_INVOKABLE void toggle() { setAmountToggle(!m_on); }
    void setAmountToggle(bool on);
    void ChangeAmountField();

signals:
    void amountToggleChanged();

private:
    QString m_amountText;
    bool m_on;
};

} // namespace rummy
