/*
 * Turns the cached wallet into the rupee texts of a sliding panel. The texts are rebuilt at each
 * showing, so a wallet that changes while the panel is open appears only after another
 * SetWalletDetails().
 */
#include "shell/AccountPanelView.h"

#include "foundation/CacheMemory.h"
#include "foundation/Money.h"
#include "foundation/UiServices.h"

namespace rummy {

AccountPanelView::AccountPanelView(FrameLoop& loop, QObject* parent)
    : Screen(loop, Screens::accountPanelView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/AccountPanelView.qml")),
             Orientation::Landscape, parent)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
{
    addEffect(m_sliding);
}

void AccountPanelView::onShown()
{
    // Set first, because the walletChanged that SetWalletDetails() emits also announces
    // bonusSection.
    m_bonusShown = false;
    SetWalletDetails();
}

void AccountPanelView::SetWalletDetails()
{
    // Without a user model a default wallet is used, so no texts of an earlier user stay behind.
    const Wallet w = CacheMemory::userModel ? CacheMemory::userModel->wallet : Wallet{};
    m_total = Money::rupees(w.cash);
    m_inPlay = Money::rupees(w.in_play_cash);
    m_withdraw = Money::rupees(w.cash_withdrawal);
    m_bonus = Money::rupees(w.total_bonus);
    emit walletChanged();
}

void AccountPanelView::DisableAccoutPanelView()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
