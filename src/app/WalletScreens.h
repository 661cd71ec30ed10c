#pragma once
// The wallet and identity screens of one run, registered with the screen manager
// and wired to the web API: add cash and the payment page, coins, withdrawal with
// its amount pop-up, KYC, bank details and the four history lists. It is also what
// the web calls open the payment page on and refresh the lobby header through.
#include "platform/Task.h"
#include "webapi/ApiScreens.h"

#include <QObject>

namespace rummy {

class AddCashPanelView;
class AudioController;
class BankStatementRequestPanelView;
class BonusTransactionsPanel;
class CommonWebView;
class DepositTransactionsPanel;
class Device;
class FrameLoop;
class GameHistoryPanel;
class ImagePicker;
class KYCPanelView;
class LiveClient;
class LobbyView;
class PictureCache;
class PurchaseController;
class WithdrawConfirmationPanel;
class WithdrawPanelView;
class WithdrawTransactionsPanel;

class WalletScreens : public QObject, public InAppWebPage, public LobbyHeader
{
    Q_OBJECT

public:
    struct Needs
    {
        FrameLoop& loop;
        LiveClient& client;
        LobbyView& lobby;
        CommonWebView& webView;
        PictureCache& pictures;
        ImagePicker& picker;
        AudioController& audio;
        Device* device = nullptr;
    };

    explicit WalletScreens(Needs needs, QObject* parent = nullptr);
    ~WalletScreens() override;

    // The panels, then (after the web page) the pop-up: the shell registers in layers.
    void registerPanels();
    void registerPopUps();

    // InAppWebPage, LobbyHeader
    void open(const QString& title, const QString& url) override;
    void UpdateHeader() override;

    // Logout or kick: every figure, document, picture and list of the account goes.
    void clearAccount();

    AddCashPanelView& addCash() { return *m_addCash; }
    PurchaseController& coins() { return *m_coins; }
    WithdrawPanelView& withdraw() { return *m_withdraw; }
    WithdrawConfirmationPanel& withdrawAmount() { return *m_withdrawAmount; }
    KYCPanelView& kyc() { return *m_kyc; }
    BankStatementRequestPanelView& bank() { return *m_bank; }
    DepositTransactionsPanel& deposits() { return *m_deposits; }
    WithdrawTransactionsPanel& withdrawals() { return *m_withdrawals; }
    BonusTransactionsPanel& bonuses() { return *m_bonuses; }
    GameHistoryPanel& games() { return *m_games; }

private:
    void wireCalls();
    Task settlePayment();

    Needs m_needs;
    AddCashPanelView* m_addCash = nullptr;
    PurchaseController* m_coins = nullptr;
    WithdrawPanelView* m_withdraw = nullptr;
    WithdrawConfirmationPanel* m_withdrawAmount = nullptr;
    KYCPanelView* m_kyc = nullptr;
    BankStatementRequestPanelView* m_bank = nullptr;
    DepositTransactionsPanel* m_deposits = nullptr;
    WithdrawTransactionsPanel* m_withdrawals = nullptr;
    BonusTransactionsPanel* m_bonuses = nullptr;
    GameHistoryPanel* m_games = nullptr;
};

} // namespace rummy
