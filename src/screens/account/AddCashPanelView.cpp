/*
 * Turns typed text or a tapped preset into a digits-only amount, checks it against the deposit
 * limits and runs one payment request at a time. Both inputs meet in setAmountField(), which
 * stores the amount and its error line together and switches off presets that no longer match.
 * DespositMoneyToWallet() checks the stored amount again before it starts send(), which closes the
 * screen once the web view is showing. The deposit callback has to be set before that tap.
 */
#include "screens/account/AddCashPanelView.h"

#include "foundation/CacheMemory.h"
#include "foundation/DeploymentSettings.h"
#include "foundation/Formatter.h"
#include "foundation/Money.h"
#include "foundation/UiServices.h"
#include "platform/Logging.h"
#include "screens/account/AddCashMoneyHolderValues.h"
#include "screens/account/RequestGuard.h"
#include "session/WalletModel.h"

#include <QCoreApplication>

namespace rummy {

namespace {
const char* const kPresets[] = {"100", "500", "1000", "2000", "5000"};
} // namespace

AddCashPanelView::AddCashPanelView(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::addCashPanelView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Screens/Account/AddCashPanelView.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_sliding(new SlidingEffect(loop, QPointF(1400, 0), QPointF(0, 0), this))
    , m_wallet(WalletModel::forScreen(this))
{
    addEffect(m_sliding);
    connect(m_wallet, &WalletModel::changed, this, &AddCashPanelView::changed);
    for (const char* amount : kPresets) {
        // Every preset is built switched on; Start() in the first onShown() leaves only "100" on,
        // so the field opens with 100.
        auto* preset = new AddCashMoneyHolderValues(QString::fromLatin1(amount), true, this);
        preset->copyAmount = [this, preset](const QString& text) {
            setAmountField(text);
            // Repeats the switching off done in setAmountField(), which returns early when the
            // amount and error line are unchanged.
            for (AddCashMoneyHolderValues* other : std::as_const(m_presets))
                if (other != preset)
                    other->setAmountToggle(false);
        };
        m_presets << preset;
    }
}

// The one line under the field for an amount the screen can judge; empty otherwise.
QString AddCashPanelView::judge(const QString& digits) const
{
    if (digits.isEmpty())
        return {};
    QString why;
    const auto amount = Money::parseWhole(digits, &why);
    // The field holds digits only, so text that does not parse is reported as too large.
    if (!amount)
        return maximumLine();
    if (*amount < minimumDeposit)
        return tr("The minimum deposit is %1.").arg(Formatter::cash(minimumDeposit));
    // A maximum of zero or less means no upper limit.
    if (const qint64 max = DeploymentSettings::current().maxDeposit; max > 0 && *amount > max)
        return maximumLine();
    return {};
}

QString AddCashPanelView::maximumLine()
{
    const qint64 max = DeploymentSettings::current().maxDeposit;
    return max > 0 ? tr("The maximum deposit is %1.").arg(Formatter::cash(double(max)))
                   : QStringLiteral(QT_TRANSLATE_NOOP("Texts", "This amount is too large."));
}

QString AddCashPanelView::amountText() const
{
    // Sent as plain decimal text: no blanks, sign or leading zeros.
    const auto amount = Money::parseWhole(m_amount);
    return amount ? QString::number(*amount) : m_amount;
}

QString AddCashPanelView::existingAmountText() const
{
    if (m_wallet->known())
        return m_wallet->cashText();
    // Driven without a session: the profile the lobby cached.
    return CacheMemory::userModel ? Formatter::cash(CacheMemory::userModel->wallet.cash) : QString();
}

QList<QObject*> AddCashPanelView::presets() const
{
    QList<QObject*> list;
    for (AddCashMoneyHolderValues* p : m_presets)
        list << p;
    return list;
}

void AddCashPanelView::setAmountField(const QString& typed)
{
    // Whole rupees: only digits are taken, whatever the keyboard sends.
    QString text;
    for (const QChar c : typed)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            text += c;
    const QString line = judge(text);
    // With "500" stored, typing "500a" filters back to "500": nothing is stored, but changed()
    // still fires so the field drops the letter.
    if (m_amount == text && m_error == line) {
        if (text != typed)
            emit changed(); // the field shows the digits again
        return;
    }
    m_amount = text;
    m_error = line;
    // A typed amount that is not a preset's switches the presets off.
    for (AddCashMoneyHolderValues* p : std::as_const(m_presets))
        if (p->amountText() != text.trimmed())
            p->setAmountToggle(false);
    emit changed();
}

void AddCashPanelView::setBonusField(const QString& text)
{
    if (m_bonus == text)
        return;
    m_bonus = text;
    emit changed();
}

void AddCashPanelView::onShown()
{
    // Presets start on the first showing only; later showings keep the amount and bonus code but
    // clear the error line.
    if (!m_started) {
        m_started = true;
        m_bonusShown = false;
        for (AddCashMoneyHolderValues* p : std::as_const(m_presets))
            p->Start();
    }
    m_busy = false;
    m_error.clear();
    emit changed();
}

void AddCashPanelView::showBonusPanel()
{
    if (m_bonusShown)
        return;
    m_bonusShown = true;
    emit changed();
}

void AddCashPanelView::DespositMoneyToWallet()
{
    if (!showing() || closing() || m_busy)
        return;
    QString why;
    const auto amount = Money::parseWhole(m_amount, &why);
    if (!amount) {
        qCInfo(lcScreens) << "deposit amount not a whole number:" << why;
        // An empty field shows the parser's own reason; other text that fails gets the maximum
        // line.
        m_error = m_amount.isEmpty() ? why : maximumLine();
        emit changed();
        return;
    }
    if (*amount < minimumDeposit) {
        m_ui.showAlert(minimumText);
        return;
    }
    if (const qint64 max = DeploymentSettings::current().maxDeposit; max > 0 && *amount > max) {
        m_error = maximumLine();
        emit changed();
        return;
    }
    // Tested before m_busy is set, otherwise the button would stay blocked with no request to
    // release it.
    if (!deposit) {
        qCWarning(lcScreens) << "no deposit call wired";
        return;
    }
    m_busy = true;
    emit changed();
    m_request = loop().start(send());
}

Task AddCashPanelView::send()
{
    co_await RequestGuard::run(m_ui, deposit(), [this] { return m_ui.isScreenShowing(Screens::commonWebView); });
    // Cleared whether or not the payment page opened; if it did not, the screen stays up and the
    // player can try again.
    m_busy = false;
    emit changed();
    // The payment page took over: back to the lobby when it closes.
    if (m_ui.isScreenShowing(Screens::commonWebView))
        DisableAddCashPanelPanelView();
}

void AddCashPanelView::DisableAddCashPanelPanelView()
{
    // The player may have closed the screen while send() was waiting, so a second Close() is
    // avoided here.
    if (showing() && !closing())
        Close();
}

} // namespace rummy
