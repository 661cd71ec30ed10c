/*
 * One coin pack row: it derives its price from the number in its label and the cached coin price,
 * and passes a Buy press to the controller with itself as the argument.
 */
#include "screens/account/PurchaseRequest.h"

#include "foundation/CacheMemory.h"
#include "screens/account/PurchaseController.h"

#include <QRegularExpression>

namespace rummy {

PurchaseRequest::PurchaseRequest(PurchaseController& purchasecontroller, QString numberCoinsCount, QString laidOutPrice,
                                 QObject* parent)
    : QObject(parent)
    , m_controller(purchasecontroller)
    , m_coins(std::move(numberCoinsCount))
    , m_price(std::move(laidOutPrice))
{
}

QString PurchaseRequest::coinWord() const
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // "50 Coins" yields "50"; blank text yields an empty string, which then fails to parse as a
    // number.
    return m_coins.trimmed().split(blanks).value(0);
}

void PurchaseRequest::UpdatePrice()
{
    bool coinsOk = false, priceOk = false;
    const qlonglong coins = coinWord().toLongLong(&coinsOk);
    const qlonglong price = CacheMemory::coinprice.trimmed().toLongLong(&priceOk);
    // An unreadable count or coin price keeps the previous price.
    if (!coinsOk || !priceOk)
        return;
    // 250 coins at a price of 2 give "500".
    const QString text = QString::number(coins * price);
    if (text == m_price)
        return;
    m_price = text;
    emit priceChanged();
}

void PurchaseRequest::OnBuyClick()
{
    // No price has been worked out yet, so there is nothing to buy.
    if (m_price.isEmpty())
        return;
    m_controller.buy(*this);
}

} // namespace rummy
