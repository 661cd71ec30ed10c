#pragma once
// The withdrawal screen: the cash, the withdrawable cash and the coins (the wallet
// model's, asked anew on every showing and followed while the screen is open),
// Withdraw (the amount pop-up), and the roads to bank details, KYC, add cash, coins
// and the histories.
#include "effects/SlidingEffect.h"
#include "foundation/Response.h"
#include "foundation/UserModel.h"
#include "shell/Screen.h"

#include <functional>

namespace rummy {

class UiServices;
class WalletModel;

class WithdrawPanelView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QString totalCashHeader READ totalCashHeader NOTIFY figuresChanged)
    Q_PROPERTY(QString totalCashWithdrawal READ totalCashWithdrawal NOTIFY figuresChanged)
    Q_PROPERTY(QString coinsText READ coinsText NOTIFY figuresChanged)

public:
    static inline const QString minimumInfo = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "The minimum withdrawal amount must be at least INR100"));

    WithdrawPanelView(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    // Set by the app: the user-profile request over the game server; false when it
    // could not be sent (not connected).
    std::function<bool(std::function<void(const Response<UserModel>&)>)> requestProfile;
    // Set by the app: the game history opens with its own request.
    std::function<void()> openGameHistory;

    QObject* slidingEffect() const { return m_sliding; }
    QString totalCashHeader() const;
    QString totalCashWithdrawal() const;
    QString coinsText() const;

    // The profile reply (also passed on by the lobby's header update).
    void ProfileCallback(const Response<UserModel>& reply);

    Q_INVOKABLE void withdrawBtn();
    Q_INVOKABLE void bankAccountDetailsBtn();
    Q_INVOKABLE void kycBtn();
    Q_INVOKABLE void addCashBtn();
    Q_INVOKABLE void buyCoinsBtn();
    Q_INVOKABLE void transactionHistory();
    Q_INVOKABLE void depositHistory();
    Q_INVOKABLE void bonusHistory();
    Q_INVOKABLE void gameHistory();
    Q_INVOKABLE void informationPopup();
    Q_INVOKABLE void DisableWithdrawPanelView();

signals:
    void figuresChanged();

protected:
    void onShown() override;

private:
    bool ready() const { return showing() && !closing(); }
    void open(const QString& screen);

    UiServices& m_ui;
    SlidingEffect* m_sliding;
    WalletModel* m_wallet;
};

} // namespace rummy
