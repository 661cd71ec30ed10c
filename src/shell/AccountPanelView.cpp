/*
 * Turns the wallet's amounts into the texts the panel's QML reads, once at each showing and again
 * on each change the wallet model reports.
 */
#include "shell/AccountPanelView.h"

#include "foundation/CacheMemory.h"
#include "foundation/Formatter.h"
#include "foundation/UiServices.h"
#include "session/WalletModel.h"

namespace rummy {

AccountPanelView::AccountPanelView(FrameLoop& loop, QObject* parent)
    : Screen(loop, Screens::accountPanelView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/AccountPanelView.qml")),
             Orientation::Landscape, parent)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
    , m_wallet(WalletModel::forScreen(this))
{
    addEffect(m_sliding);
    connect(m_wallet, &WalletModel::changed, this, &AccountPanelView::SetWalletDetails);
}

void AccountPanelView::onShown()
{
    m_bonusShown = false;
    SetWalletDetails();
}

void AccountPanelView::SetWalletDetails()
{
    // The model's wallet is used once it is known. Until then the cached user's wallet fills in,
    // and with no cached user a default Wallet, so a null userModel is never followed.
    const Wallet w = m_wallet->known() ? m_wallet->wallet()
                                       : CacheMemory::userModel ? CacheMemory::userModel->wallet : Wallet{};
    m_total = Formatter::cash(w.cash);
    m_inPlay = Formatter::cash(w.in_play_cash);
    m_withdraw = Formatter::cash(w.cash_withdrawal);
    m_bonus = Formatter::cash(w.total_bonus);
    m_coins = Formatter::count(w.coins);
    emit walletChanged();
}

void AccountPanelView::DisableAccoutPanelView()
{
    // A second tap while the exit plays does not start another close.
    if (showing() && !closing())
        Close();
}

} // namespace rummy
