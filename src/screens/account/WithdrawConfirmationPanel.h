#pragma once
// The withdrawal amount pop-up: a whole-rupee amount, checked, then the server's
// verification starts (its loader stays) and the pop-up closes. Confirm acts once
// per showing.
#include "effects/ScalingEffect.h"
#include "shell/Screen.h"

#include <functional>

namespace rummy {

class UiServices;

class WithdrawConfirmationPanel : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QObject* panelEffect READ scalingEffect CONSTANT)
    Q_PROPERTY(QString messageText READ messageText CONSTANT)
    Q_PROPERTY(QString amountInputField READ amountInputField WRITE setAmountInputField NOTIFY changed)

public:
    WithdrawConfirmationPanel(FrameLoop& loop, UiServices& ui, QObject* parent = nullptr);

    // Set by the app: WithdrawVerification(amount) as a task, and the pop-up sound.
    std::function<Task(QString amount)> withdrawVerification;
    std::function<void()> popUpSound;

    QObject* scalingEffect() const { return m_scaling; }
    QString messageText() const { return QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Enter amount, Which you want to withdraw")); }
    QString amountInputField() const { return m_amount; }
    void setAmountInputField(const QString& text);

    Q_INVOKABLE void OnConfirmClick();
    Q_INVOKABLE void closeBtn();

signals:
    void changed();

protected:
    void onShown() override;
    void playEntry() override;

private:
    UiServices& m_ui;
    ScalingEffect* m_scaling;
    QString m_amount;
    bool m_confirmed = false;
};

} // namespace rummy
