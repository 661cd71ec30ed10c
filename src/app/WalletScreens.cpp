/*
 * Builds the wallet and identity screens, offers some of them to the web API and routes their
 * requests to the services that answer. The constructor creates the screens and wires the
 * callbacks; the owner then registers panels and pop-up in two separate calls. When the payment
 * page closes, a task validates the deposit and then asks the lobby to refresh its header. The
 * lobby passes the profile reply for that header on to the withdrawal panel.
 */
#include "app/WalletScreens.h"

#include "app/LiveClient.h"
#include "foundation/CacheMemory.h"
#include "foundation/UiServices.h"
#include "screens/account/AddCashPanelView.h"
#include "screens/account/BankStatementRequestPanelView.h"
#include "screens/account/BonusTransactionsPanel.h"
#include "screens/account/DepositTransactionsPanel.h"
#include "screens/account/GameHistoryPanel.h"
#include "screens/account/KYCPanelView.h"
#include "screens/account/PurchaseController.h"
#include "screens/account/WithdrawConfirmationPanel.h"
#include "screens/account/WithdrawPanelView.h"
#include "screens/account/WithdrawTransactionsPanel.h"
#include "screens/lobby/LobbyView.h"
#include "session/ServerManager.h"
#include "shell/AudioController.h"
#include "shell/CommonWebView.h"
#include "shell/PictureCache.h"
#include "shell/UIManager.h"
#include "webapi/APIManager.h"

namespace rummy {

WalletScreens::WalletScreens(Needs needs, QObject* parent)
    : QObject(parent)
    , m_needs(needs)
{
    UIManager& ui = m_needs.client.ui();
    APIManager& api = m_needs.client.api();
    FrameLoop& loop = m_needs.loop;
    // The UI manager is handed to each screen as its parent; the members are plain pointers, and
    // this object never deletes what they point to.
    m_addCash = new AddCashPanelView(loop, ui, &ui);
    m_coins = new PurchaseController(loop, ui, &ui);
    m_withdraw = new WithdrawPanelView(loop, ui, &ui);
    m_withdrawAmount = new WithdrawConfirmationPanel(loop, ui, &ui);
    m_kyc = new KYCPanelView(loop, api, ui, m_needs.pictures, m_needs.picker, &ui);
    m_bank = new BankStatementRequestPanelView(loop, api, ui, m_needs.picker, m_needs.device, &ui);
    m_deposits = new DepositTransactionsPanel(loop, api, &ui);
    m_withdrawals = new WithdrawTransactionsPanel(loop, api, &ui);
    m_bonuses = new BonusTransactionsPanel(loop, api, &ui);
    m_games = new GameHistoryPanel(loop, api, &ui);
    // Runs last because it stores and dereferences the screen pointers set above.
    wireCalls();
}

WalletScreens::~WalletScreens()
{
    APIManager& api = m_needs.client.api();
    // Edits a copy and writes it back once. A slot is cleared only while it still holds this
    // object or its screen, so a replacement put there since is left alone.
    ApiScreens screens = api.screens();
    if (screens.addCash == m_addCash)
        screens.addCash = nullptr;
    if (screens.webPage == this)
        screens.webPage = nullptr;
    if (screens.lobbyHeader == this)
        screens.lobbyHeader = nullptr;
    if (screens.gameHistory == m_games)
        screens.gameHistory = nullptr;
    api.setScreens(screens);
    // The callback captures this, so the page must not keep it after the object is gone.
    m_needs.webView.paymentClosed = nullptr;
}

void WalletScreens::registerPanels()
{
    UIManager& ui = m_needs.client.ui();
    for (Screen* s : std::initializer_list<Screen*>{m_withdraw, m_addCash, m_coins, m_kyc, m_bank, m_deposits,
                                                    m_withdrawals, m_bonuses, m_games})
        ui.registerScreen(s);
}

void WalletScreens::registerPopUps() { m_needs.client.ui().registerScreen(m_withdrawAmount); }

void WalletScreens::wireCalls()
{
    APIManager& api = m_needs.client.api();
    // Starts from the API's present set, so slots that are not filled here keep their values.
    ApiScreens screens = api.screens();
    screens.addCash = m_addCash;
    screens.webPage = this;
    screens.lobbyHeader = this;
    screens.gameHistory = m_games;
    api.setScreens(screens);

    m_addCash->deposit = [&api] { return api.Deposit(); };
    m_coins->coinPurchasing = [&api](QString amount, QString coins) { return api.CoinPurchasing(amount, coins); };
    m_withdrawAmount->withdrawVerification = [&api](QString amount) { return api.WithdrawVerification(amount); };
    m_withdrawAmount->popUpSound = [this] { m_needs.audio.PlayPopUpAlert(); };
    ServerManager& server = m_needs.client.server();
    // False means nothing was sent and done will not be called. True means only that the request
    // was handed to the server, not that a reply has come.
    m_withdraw->requestProfile = [&server](std::function<void(const Response<UserModel>&)> done) {
        if (!server.isConnected())
            return false;
        server.UserProfileRequest(std::move(done));
        return true;
    };
    m_withdraw->openGameHistory = [this] { m_games->EnableGameHistory(); };
    // A header reply already carries the user's profile, so the withdrawal panel is updated from
    // it without a request of its own.
    m_needs.lobby.headerUpdated = [this](const Response<UserModel>& reply) { m_withdraw->ProfileCallback(reply); };
    m_needs.lobby.addCash = [this] { m_needs.client.ui().showScreen(Screens::addCashPanelView); };
    m_needs.lobby.cashDetails = [this] { m_needs.client.ui().showScreen(Screens::withdrawPanelView); };
    // Settling runs as a task on the frame loop, so the close callback does not wait for the
    // server's answer.
    m_needs.webView.paymentClosed = [this] { m_needs.loop.start(settlePayment()); };
}

// The header is asked again once the server has settled, so it shows the credit.
Task WalletScreens::settlePayment()
{
    // The result of the validation is not examined: the header is asked for again even when
    // nothing was credited.
    co_await m_needs.client.api().ValidationDeposit();
    UpdateHeader();
}

void WalletScreens::open(const QString& title, const QString& url)
{
    m_needs.webView.WebViewPanelViewEntryEffect(title, QUrl(url));
}

void WalletScreens::UpdateHeader() { m_needs.lobby.UpdateHeader(); }

void WalletScreens::clearAccount()
{
    // The screen objects stay in place across a logout, so their contents are emptied here rather
    // than rebuilt.
    CacheMemory::userModel.reset();
    m_needs.pictures.clear();
    m_kyc->clearAccount();
    m_bank->clearAccount();
    m_deposits->clearAccount();
    m_withdrawals->clearAccount();
    m_bonuses->clearAccount();
    m_games->clearAccount();
}

} // namespace rummy
