/*
 * Offers a fixed set of coin packs and runs one purchase at a time. Each showing clears the busy
 * flag and prices the rows again from the cached coin price. A row's Buy goes through buy(), which
 * checks state and price, then OnBuyClicked, which sets the flag and starts the purchase task; the
 * task clears the flag and closes the screen if the payment page is up.
 */
#include "screens/account/PurchaseController.h"

#include "foundation/CacheMemory.h"
#include "foundation/Formatter.h"
#include "foundation/Money.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "screens/account/PurchaseRequest.h"
#include "screens/account/RequestGuard.h"

namespace rummy {

namespace {
// The first word is the count used for the price, so it must stay a whole number followed by a
// space. At a coin price of 2, "50 Coins" comes to 100 rupees.
const char* const kPacks[] = {"50 Coins", "100 Coins", "250 Coins", "500 Coins"};
} // namespace

PurchaseController::PurchaseController(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::purchaseController, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/PurchaseController.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
{
    addEffect(m_sliding);
    for (const char* coins : kPacks)
        m_packs << new PurchaseRequest(*this, QString::fromLatin1(coins), {}, this);
}

QList<QObject*> PurchaseController::rows() const
{
    // A list of PurchaseRequest pointers does not convert to a list of QObject pointers, so it is
    // copied one by one.
    QList<QObject*> list;
    for (PurchaseRequest* p : m_packs)
        list << p;
    return list;
}

QString PurchaseController::coinPriceText() const
{
    bool ok = false;
    const qlonglong price = CacheMemory::coinprice.trimmed().toLongLong(&ok);
    // A cached price that is not a whole number, or is empty, gives an empty text and not a zero
    // price.
    return ok ? tr("%1 a coin").arg(Formatter::cash(double(price))) : QString();
}

void PurchaseController::onShown()
{
    m_busy = false;
    emit busyChanged();
    UpdatePriceOfCoins();
}

void PurchaseController::UpdatePriceOfCoins()
{
    for (PurchaseRequest* p : std::as_const(m_packs))
        p->UpdatePrice();
    emit coinPriceChanged();
}

void PurchaseController::buy(const PurchaseRequest& row)
{
    if (!showing() || closing() || m_busy)
        return;
    if (!Money::parse(row.PurchaseAmount())) {
        m_ui.showAlert(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Please enter a valid number")));
        return;
    }
    OnBuyClicked(row.PurchaseAmount(), row.coinWord());
}

void PurchaseController::OnBuyClicked(const QString& amount, const QString& numberOfCoins)
{
    // Calling an empty std::function would throw. Returning before the flag is set also keeps the
    // rows usable.
    if (!coinPurchasing) {
        qCWarning(lcScreens) << "no coin purchase call wired";
        return;
    }
    m_busy = true;
    emit busyChanged();
    m_request = loop().start(purchase(amount, numberOfCoins));
}

Task PurchaseController::purchase(QString amount, QString coins)
{
    // The payment page being on screen is the sign that the request worked; it is tested again
    // below to decide whether to close. Otherwise the screen stays open for another try.
    co_await RequestGuard::run(m_ui, coinPurchasing(amount, coins),
                               [this] { return m_ui.isScreenShowing(Screens::commonWebView); });
    m_busy = false;
    emit busyChanged();
    if (m_ui.isScreenShowing(Screens::commonWebView))
        DisablePurchasePanelPanelView();
}

void PurchaseController::DisablePurchasePanelPanelView()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
