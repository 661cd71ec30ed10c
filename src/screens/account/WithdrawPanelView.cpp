/*
 * Shows two wallet figures and sends the player on to other account screens. A showing starts with
 * figures already held or cached, puts up the loader and requests the profile; ProfileCallback
 * takes the loader down and either replaces the figures or shows the reply's message. The buttons
 * act only while ready() holds, so presses during the closing are dropped.
 */
#include "screens/account/WithdrawPanelView.h"

#include "foundation/CacheMemory.h"
#include "foundation/Money.h"
#include "foundation/UiServices.h"

namespace rummy {

WithdrawPanelView::WithdrawPanelView(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::withdrawPanelView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/WithdrawPanelView.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
{
    addEffect(m_sliding);
}

// The cached wallet is used only while m_cash is empty; later showings keep the last figures on
// display until the reply.
void WithdrawPanelView::onShown()
{
    // The last figures known until the server's arrive.
    if (CacheMemory::userModel && m_cash.isEmpty())
        setFigures(CacheMemory::userModel->wallet);
    m_ui.showLoader(QStringLiteral("Fetching..."));
    // With no request function set, or one that returns false, no reply is expected to hide the
    // loader, so it is hidden here.
    if (!requestProfile || !requestProfile([this](const Response<UserModel>& reply) { ProfileCallback(reply); }))
        m_ui.hideLoader();
}

void WithdrawPanelView::ProfileCallback(const Response<UserModel>& reply)
{
    // A reply can arrive while this screen is hidden; it must not touch the loader or raise an
    // alert then.
    if (!showing())
        return;
    m_ui.hideLoader();
    if (!reply.isValid()) {
        m_ui.showAlert(reply.message);
        return;
    }
    setFigures(reply.data.wallet);
}

void WithdrawPanelView::setFigures(const Wallet& wallet)
{
    m_cash = Money::rupees(wallet.cash);
    m_withdrawable = Money::rupees(wallet.cash_withdrawal);
    emit figuresChanged();
}

void WithdrawPanelView::open(const QString& screen)
{
    if (ready())
        m_ui.showScreen(screen);
}

void WithdrawPanelView::withdrawBtn() { open(Screens::withdrawConfirmationPanel); }
void WithdrawPanelView::bankAccountDetailsBtn() { open(Screens::bankStatementRequestPanelView); }
void WithdrawPanelView::kycBtn() { open(Screens::kycPanelView); }
void WithdrawPanelView::addCashBtn() { open(Screens::addCashPanelView); }
void WithdrawPanelView::buyCoinsBtn() { open(Screens::purchaseController); }
void WithdrawPanelView::transactionHistory() { open(Screens::withdrawTransactionsPanel); }

void WithdrawPanelView::depositHistory() { open(Screens::depositTransactionsPanel); }
void WithdrawPanelView::bonusHistory() { open(Screens::bonusTransactionsPanel); }

void WithdrawPanelView::gameHistory()
{
    if (ready() && openGameHistory)
        openGameHistory();
}

void WithdrawPanelView::informationPopup()
{
    if (ready())
        m_ui.showAlert(minimumInfo);
}

void WithdrawPanelView::DisableWithdrawPanelView()
{
    if (ready())
        Close();
}

} // namespace rummy
