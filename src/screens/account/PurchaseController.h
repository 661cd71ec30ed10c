#pragma once
// The coin screen: coin packs priced from the server's coin price, each bought
// through the coin payment page. One purchase request at a time.
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"

#include <QList>
#include <functional>

namespace rummy {

class PurchaseRequest;
class UiServices;

class PurchaseController : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QList<QObject*> parentOfPurchaseRequest READ rows CONSTANT)
    Q_PROPERTY(QString coinPriceText READ coinPriceText NOTIFY coinPriceChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    PurchaseController(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    // Set by the app: CoinPurchasing(amount, coins) as a task.
    std::function<Task(QString amount, QString coins)> coinPurchasing;

    QObject* slidingEffect() const { return m_sliding; }
    QList<QObject*> rows() const;
    const QList<PurchaseRequest*>& packs() const { return m_packs; }
    QString coinPriceText() const;
    bool busy() const { return m_busy; }

    Q_INVOKABLE void UpdatePriceOfCoins();
    void OnBuyClicked(const QString& amount, const QString& numberOfCoins);
    // A row's Buy: the price checked, then OnBuyClicked.
    void buy(const PurchaseRequest& row);
    Q_INVOKABLE void DisablePurchasePanelPanelView();
    Q_INVOKABLE void DeactivatePanel() { DisablePurchasePanelPanelView(); }

signals:
    void coinPriceChanged();
    void busyChanged();

protected:
    void onShown() override;

private:
    Task purchase(QString amount, QString coins);

    UiServices& m_ui;
    SlidingEffect* m_sliding;
    QList<PurchaseRequest*> m_packs;
    bool m_busy = false;
    ScopedTask m_request;
};

} // namespace rummy
