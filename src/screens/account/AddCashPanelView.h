#pragma once
// The add-cash screen: the current cash, the amount to add (whole rupees, digits
// only, typed or picked from the presets, with one line under it when it is below
// the minimum or above the server's maximum) and an optional bonus code behind its
// link. Add Cash checks the amount and asks the server for a payment page; the screen closes when that page
// opens. One request per tap: a second tap while one is under way does nothing.
#include "effects/SlidingEffect.h"
#include "shell/Screen.h"
#include "webapi/ApiScreens.h"

#include <QList>
#include <functional>

namespace rummy {

class AddCashMoneyHolderValues;
class UiServices;
class WalletModel;

class AddCashPanelView : public Screen, public AddCashForm
{
    Q_OBJECT
    Q_PROPERTY(QObject* slidingEffect READ slidingEffect CONSTANT)
    Q_PROPERTY(QString existingAmountText READ existingAmountText NOTIFY changed)
    Q_PROPERTY(QString amountField READ amountField WRITE setAmountField NOTIFY changed)
    Q_PROPERTY(QString bonusField READ bonusField WRITE setBonusField NOTIFY changed)
    Q_PROPERTY(QString amountError READ amountError NOTIFY changed)
    Q_PROPERTY(bool bonusPanelShown READ bonusPanelShown NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QList<QObject*> presets READ presets CONSTANT)

public:
    static inline const QString minimumText = QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Minimum deposit amount should be ₹100. or greater than ₹100"));
    static constexpr int minimumDeposit = 100;

    AddCashPanelView(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    // Set by the app: the deposit request (which reads this screen) as a task.
    std::function<Task()> deposit;

    QObject* slidingEffect() const { return m_sliding; }
    // The wallet model's cash ("₹150.5").
    QString existingAmountText() const;
    QString amountField() const { return m_amount; }
    void setAmountField(const QString& text);
    QString bonusField() const { return m_bonus; }
    void setBonusField(const QString& text);
    QString amountError() const { return m_error; }
    bool bonusPanelShown() const { return m_bonusShown; }
    bool busy() const { return m_busy; }
    QList<QObject*> presets() const;

    // AddCashForm
    QString amountText() const override;
    QString bonusCodeText() const override { return m_bonus; }

    Q_INVOKABLE void DespositMoneyToWallet();
    Q_INVOKABLE void showBonusPanel();
    Q_INVOKABLE void DisableAddCashPanelPanelView();
    Q_INVOKABLE void DeactivatePanel() { DisableAddCashPanelPanelView(); }

signals:
    void changed();

protected:
    void onShown() override;

private:
    Task send();
    QString judge(const QString& digits) const;
    static QString maximumLine();

    UiServices& m_ui;
    SlidingEffect* m_sliding;
    QList<AddCashMoneyHolderValues*> m_presets;
    WalletModel* m_wallet;
    QString m_amount, m_bonus, m_error;
    bool m_bonusShown = false;
    bool m_busy = false;
    bool m_started = false;
    ScopedTask m_request;
};

} // namespace rummy
