/*
 * Takes the typed amount through one guarded confirm: it is parsed as whole rupees, handed as text
 * to the app's withdrawVerification task, and cleared as the pop-up closes. A refused amount or an
 * unset hook leaves the pop-up open with its text intact.
 */
#include "screens/account/WithdrawConfirmationPanel.h"

#include "foundation/Money.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"

namespace rummy {

WithdrawConfirmationPanel::WithdrawConfirmationPanel(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::withdrawConfirmationPanel,
             QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/WithdrawConfirmationPanel.qml")), Orientation::Landscape,
             parent)
    , m_ui(ui)
    , m_scaling(new ScalingEffect(loop, 1.0, this))
{
    addEffect(m_scaling);
}

void WithdrawConfirmationPanel::setAmountInputField(const QString& text)
{
    if (m_amount == text)
        return;
    m_amount = text;
    emit changed();
}

// The object is reused between showings, so the once-only guard is lifted here.
void WithdrawConfirmationPanel::onShown() { m_confirmed = false; }

void WithdrawConfirmationPanel::playEntry()
{
    if (popUpSound)
        popUpSound();
    Screen::playEntry();
}

void WithdrawConfirmationPanel::OnConfirmClick()
{
    if (!showing() || closing() || m_confirmed)
        return;
    QString why;
    const auto amount = Money::parseWhole(m_amount, &why);
    if (!amount) {
        m_ui.showAlert(why);
        return;
    }
    if (!withdrawVerification) {
        qCWarning(lcScreens) << "no withdrawal verification wired";
        return;
    }
    // Set only after the amount and the hook have passed, so a refused amount can be corrected and
    // confirmed again in the same showing.
    m_confirmed = true;
    m_ui.showLoader(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Submitting...")));
    // The call runs on after the pop-up has gone.
    loop().start(withdrawVerification(QString::number(*amount)));
    // The task already has its own text of the amount, so emptying the field can't change the
    // request.
    setAmountInputField({});
    Close();
}

void WithdrawConfirmationPanel::closeBtn()
{
    if (showing() && !closing())
        Close();
}

} // namespace rummy
