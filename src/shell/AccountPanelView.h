/*
 * Declares a sliding screen whose wallet properties are ready-made texts sharing one notify
 * signal, so a single walletChanged makes QML read them all again.
 */
#pragma once
// The account panel: the wallet model's figures (total cash, cash in play,
// withdrawable cash, bonus, coins), followed while it shows. It asks the server
// nothing itself.
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"

namespace rummy {

class WalletModel;

class AccountPanelView : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QString totalCashText READ totalCashText NOTIFY walletChanged)
    Q_PROPERTY(QString inPlayCashText READ inPlayCashText NOTIFY walletChanged)
    Q_PROPERTY(QString withdrawCashText READ withdrawCashText NOTIFY walletChanged)
    Q_PROPERTY(QString bonus READ bonus NOTIFY walletChanged)
    Q_PROPERTY(QString coinsText READ coinsText NOTIFY walletChanged)
    Q_PROPERTY(bool bonusSection READ bonusSection NOTIFY walletChanged)

public:
    explicit AccountPanelView(FrameLoop& loop, QObject* parent = nullptr);

    QObject* slidingEffect() const { return m_sliding; }
    QString totalCashText() const { return m_total; }
    QString inPlayCashText() const { return m_inPlay; }
    QString withdrawCashText() const { return m_withdraw; }
    QString bonus() const { return m_bonus; }
    QString coinsText() const { return m_coins; }
    bool bonusSection() const { return m_bonusShown; }

    // Rebuilds all five texts and emits walletChanged even when no figure moved. The model's
    // change signal and onShown both lead here.
    void SetWalletDetails();
    Q_INVOKABLE void DisableAccoutPanelView();
    Q_INVOKABLE void DeactivatePanel() { DisableAccoutPanelView(); }

signals:
    void walletChanged();

protected:
    void onShown() override;

private:
    SlidingEffect* m_sliding;
    // Obtained through WalletModel::forScreen in the constructor, which also connects its changed
    // signal to SetWalletDetails.
    WalletModel* m_wallet;
    // Formatted for display, so not meant for arithmetic. They stay empty until SetWalletDetails
    // first runs.
    QString m_total, m_inPlay, m_withdraw, m_bonus, m_coins;
    bool m_bonusShown = false;
};

} // namespace rummy
