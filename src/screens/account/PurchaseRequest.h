#pragma once
// One coin pack of the coin screen: its coin count ("50 Coins") and its price in
// rupees, the coin count times the server's coin price.
#include <QObject>

namespace rummy {

class PurchaseController;

class PurchaseRequest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString numberCoinsCount READ numberCoinsCount CONSTANT)
    Q_PROPERTY(QString PurchaseAmount READ PurchaseAmount NOTIFY priceChanged)

public:
    PurchaseRequest(PurchaseController& purchasecontroller, QString numberCoinsCount, QString laidOutPrice = {},
                    QObject* parent = nullptr);

    QString numberCoinsCount() const { return m_coins; }
    QString PurchaseAmount() const { return m_price; }
    // The first word of the coin text.
    QString coinWord() const;

    // Price = coins × cached coin price; kept as it was when either is not a whole number.
    void UpdatePrice();
    Q_INVOKABLE void OnBuyClick();

signals:
    void priceChanged();

private:
    PurchaseController& m_controller;
    QString m_coins;
    QString m_price;
};

} // namespace rummy
