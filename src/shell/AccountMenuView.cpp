/*
 * Builds the account menu from one fixed table of entries and carries out the entry that is
 * picked. entries() filters the table through listed() for the view, and open() applies the same
 * filter again before it plays the click, closes panels, slides the menu out, shows the target
 * screen and runs the entry's action. What is offered depends on predicates and actions set from
 * outside, and an unset predicate hides the entries that need it. The two group headers toggle
 * their lists and leave the menu open.
 */
#include "shell/AccountMenuView.h"

#include "foundation/LanguageChoice.h"

#include "foundation/UiServices.h"
#include "platform/Logging.h"

#include <QVariantMap>

namespace rummy {

// The order here is the order in the menu. QT_TRANSLATE_NOOP just marks a caption for translation,
// so the source text is what entries() hands out. The table is built once and lives until the
// program ends, which lets open() compare iterators taken from separate calls. A new entry needs a
// target screen or an action under its key, or listed() will leave it out.
const QList<AccountMenuView::Entry>& AccountMenuView::table()
{
    // key, caption, group, target, click sound, closes panels, cash only, registered only
    static const QList<Entry> entries{
        {QStringLiteral("EnableProfilePanelView"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "My profile")), {}, Screens::profilePanelView, false, true, false, true},
        {QStringLiteral("EnableAccountPanelView"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "My account")), {}, Screens::accountPanelView, false, true, true, false},
        {QStringLiteral("EnableWithdrawPanelView"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Withdraw")), {}, Screens::withdrawPanelView, false, true, true, false},
        {QStringLiteral("EnableKYCPanelView"), QStringLiteral("KYC"), {}, Screens::kycPanelView, false, true, true, false},
        {QStringLiteral("EnableBankStatementPanelView"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Bank details")), {}, Screens::bankStatementRequestPanelView, false, true, true, false},
        {QStringLiteral("EnableTransactionSubList"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Transactions")), {}, {}, false, false, true, false},
        // Each list entry opens its own list.
        {QStringLiteral("EnableDepositTransactions"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Deposits")), QStringLiteral("transactions"), Screens::depositTransactionsPanel, false, true, true, false},
        {QStringLiteral("EnableWithDrawTransactions"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Withdrawals")), QStringLiteral("transactions"), Screens::withdrawTransactionsPanel, false, true, true, false},
        {QStringLiteral("EnableBonusTransactions"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Bonuses")), QStringLiteral("transactions"), Screens::bonusTransactionsPanel, false, true, true, false},
        {QStringLiteral("EnableGameHistory"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Game history")), {}, {}, true, true, false, false},
        {QStringLiteral("EnableHostedGamesPanel"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Hosted games")), {}, {}, true, true, false, false},
        {QStringLiteral("EnableOnGoingGames"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "My running games")), {}, {}, true, true, false, false},
        {QStringLiteral("EnableChangePasswordPanelView"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Change password")), {}, Screens::changePasswordPanelView, false, true, false, true},
        {QStringLiteral("EnablePlayTime"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Play time")), {}, Screens::playTimePanel, false, true, false, false},
        {QStringLiteral("EnablePromotionTab"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Refer a friend")), {}, Screens::referFriendPanel, false, true, false, true},
        {QStringLiteral("HowToPlayPanel"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "How to play")), {}, {}, true, true, false, false},
        {QStringLiteral("RateUs"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Rate us")), {}, {}, true, false, false, false},
        {QStringLiteral("EnableContactUs"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Contact us")), {}, Screens::contactUsForm, true, true, false, false},
        {QStringLiteral("EnableInquiryForPanelView"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Get a quote")), {}, Screens::inquiryFormView, false, true, false, false},
        {QStringLiteral("EnableAboutUsList"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "About")), {}, {}, false, false, false, false},
        {QStringLiteral("EnableTermsConditionsPanelView"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Terms and conditions")), QStringLiteral("about"), {}, false, false, false, false},
        {QStringLiteral("EnablePrivatePolicyPanelView"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Privacy policy")), QStringLiteral("about"), {}, false, false, false, false},
        {QStringLiteral("EnableAboutUsPanelView"), QStringLiteral(QT_TRANSLATE_NOOP("Texts", "About us")), QStringLiteral("about"), {}, false, false, false, false},
    };
    return entries;
}

AccountMenuView::AccountMenuView(FrameLoop& loop, UiServices& ui, QObject* parent)
    : Screen(loop, Screens::accountMenuView, QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/AccountMenuView.qml")),
             Orientation::Landscape, parent)
    , m_ui(ui)
    , m_sliding(new SlidingEffect(loop, QPointF(-520, 0), QPointF(0, 0), this))
{
    m_sliding->onAccountMenu = true;
    addEffect(m_sliding);
}

// The account conditions come first, so they also apply to entries that have a target and to the
// transactions header. After them, an entry with a target is listed if that screen exists, and one
// without needs an action under its key. For example, RateUs has no target and appears once
// actions holds "RateUs", while EnableContactUs has one and depends on hasScreen alone.
bool AccountMenuView::listed(const Entry& e) const
{
    if (e.cashOnly && !(cashOffered && cashOffered()))
        return false;
    if (e.registeredOnly && !(registeredPlayer && registeredPlayer()))
        return false;
    if (e.key == QLatin1String("EnableAboutUsList"))
        return true;
    if (e.key == QLatin1String("EnableTransactionSubList"))
        return true;
    if (!e.target.isEmpty())
        return hasScreen && hasScreen(e.target);
    return actions.contains(e.key);
}

QObject* AccountMenuView::language() const
{
    return &LanguageChoice::instance();
}

QVariantList AccountMenuView::entries() const
{
    QVariantList list;
    for (const Entry& e : table()) {
        if (!listed(e))
            continue;
        // Rows inside a group are returned whether the group is open or shut; the group and header
        // fields let the view tell them apart.
        const bool header = e.key == QLatin1String("EnableAboutUsList") || e.key == QLatin1String("EnableTransactionSubList");
        list << QVariantMap{{QStringLiteral("key"), e.key},
                            {QStringLiteral("caption"), e.caption},
                            {QStringLiteral("group"), e.group},
                            {QStringLiteral("header"), header}};
    }
    return list;
}

void AccountMenuView::open(const QString& key)
{
    // Picks are ignored while the menu slides out, so a second tap cannot open another entry.
    if (!showing() || closing())
        return;
    // Headers are handled before the table lookup because they must not reach exitMenu(): opening
    // a list keeps the menu on screen.
    if (key == QLatin1String("EnableAboutUsList"))
        return EnableAboutUsList();
    if (key == QLatin1String("EnableTransactionSubList"))
        return EnableTransactionSubList();
    const auto it = std::find_if(table().begin(), table().end(), [&](const Entry& e) { return e.key == key; });
    // The entry is tested again because the conditions may have changed since the view read the
    // list, for instance when cash play was switched off while the menu was showing.
    if (it == table().end() || !listed(*it)) {
        qCWarning(lcShell) << "menu entry not offered:" << key;
        return;
    }
    if (it->clickSound && clickSound)
        clickSound();
    if (it->closesPanels && closePanels)
        closePanels();
    // The menu starts to close before the target is shown. Panels were closed before that too, so
    // closePanels cannot take away the screen this entry opens.
    exitMenu();
    if (!it->target.isEmpty())
        m_ui.showScreen(it->target);
    // The action runs in addition to the target, not in place of it. For an entry without a
    // target, such as EnableGameHistory, it is the step that opens something. A key with no action
    // yields an empty function, which is skipped.
    if (const auto action = actions.value(key))
        action();
}

void AccountMenuView::EnableAboutUsList()
{
    // The set of rows does not depend on this flag; the signal makes the view read the state
    // again.
    m_aboutOpen = !m_aboutOpen;
    emit entriesChanged();
}

void AccountMenuView::EnableTransactionSubList()
{
    m_transactionsOpen = !m_transactionsOpen;
    emit entriesChanged();
}

void AccountMenuView::DisableAccountMenuList()
{
    // Asking again while the menu is hidden or already on its way out does nothing, so the exit is
    // not started twice.
    if (showing() && !closing())
        exitMenu();
}

void AccountMenuView::exitMenu() { Close(); }

void AccountMenuView::PlayEndEffect() { m_sliding->ExitEffect(); }

void AccountMenuView::Logout()
{
    if (!showing() || closing())
        return;
    // The menu is not closed here, so it stays in place behind the question. The logout function
    // is looked up when the confirmation's callback runs, so it may be set or replaced while the
    // question shows.
    m_ui.showConfirmation(QStringLiteral(QT_TRANSLATE_NOOP("Texts", "Are you Sure, Do you want to Logout?")), [this] {
        if (logout)
            logout();
    });
}

} // namespace rummy
