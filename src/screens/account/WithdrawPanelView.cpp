/*
 * Shows the wallet model's figures and leads the player on to the related screens. Each showing
 * raises a loader and requests the profile; ProfileCallback ends the loader and passes the reply's
 * wallet to the model, whose changed signal reaches QML as figuresChanged. The buttons act only
 * while ready() holds.
 */
#include "screens/account/WithdrawPanelView.h"

#include "foundation/CacheMemory.h"
#include "foundation/Money.h"
#include "foundation/UiServices.h"
#include "session/WalletModel.h"

namespace rummy {

WithdrawPanelView::WithdrawPanelView(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::withdrawPanelView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/WithdrawPanelView.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
    , m_wallet(WalletModel::forScreen(this))
{
    addEffect(m_sliding);
    connect(m_wallet, &WalletModel::changed, this, &WithdrawPanelView::figuresChanged);
}

// The texts are read from the model on each call and no copy is kept here, so forwarding the
// model's signal is enough to refresh them.
QString WithdrawPanelView::totalCashHeader() const { return m_wallet->cashText(); }
QString WithdrawPanelView::totalCashWithdrawal() const { return m_wallet->withdrawableText(); }
QString WithdrawPanelView::coinsText() const { return m_wallet->coinsText(); }

void WithdrawPanelView::onShown()
{
    // The last figures known show until the server's arrive.
    m_ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Fetching...")));
    // The loader is taken down here only when no reply is to come: the hook is unset, or it
    // returns false. After a true return, ProfileCallback does it.
    if (!requestProfile || !requestProfile([this](const Response<UserModel>& reply) { ProfileCallback(reply); }))
        m_ui.hideLoader();
}

void WithdrawPanelView::ProfileCallback(const Response<UserModel>& reply)
{
    // The lobby can also pass replies here, so one that lands while the screen isn't showing
    // raises no alert.
    if (!showing())
        return;
    m_ui.hideLoader();
    if (!reply.isValid()) {
        m_ui.showAlert(reply.message);
        return;
    }
    // When fedElsewhere(this) is true, the reply only ends the loader and the model's figures stay
    // as they are.
    if (!m_wallet->fedElsewhere(this))
        m_wallet->take(reply.data.wallet);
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
    // This history opens through the app's hook rather than showScreen(); with the hook unset the
    // press does nothing.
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
