// The account menu on the manual clock: one routing table over every entry (the
// screen it shows, its click sound, whether it closes the lobby's panels, the menu's
// exit), the list entries opening their own lists, what is listed for whom, the
// sub-lists, and the logout's confirmation.
#include "ShellFixture.h"
#include "shell/AccountMenuView.h"

using namespace rummy;

namespace {

// Runs the real menu against the fixture's ui, with every outside effect replaced by a counter or
// a list. The callbacks capture the fixture and read its fields when called, so a test can change
// cash or registered while the menu is open.
class AccountMenuTest : public test::ShellFixture
{
protected:
    AccountMenuView* menu = nullptr;
    int clicks = 0, closes = 0, logouts = 0;
    bool cash = true, registered = true;
    QStringList actionsRun;

    void SetUp() override
    {
        // The base set-up must come first: the lines below already use ui and frames.
        ShellFixture::SetUp();
        // An entry whose target screen is missing is not listed, so each named target gets a bare
        // Screen. Targets already registered, or named by an earlier entry, are passed over;
        // entries with no target are served by the actions below.
        for (const AccountMenuView::Entry& e : AccountMenuView::table())
            if (!e.target.isEmpty() && !ui->screen(e.target))
                ui->registerScreen(new Screen(frames.loop, e.target, {}, Screen::Orientation::Landscape));
        menu = new AccountMenuView(frames.loop, *ui, ui.get());
        ui->registerScreen(menu);
        menu->clickSound = [this] { ++clicks; };
        menu->closePanels = [this] { ++closes; };
        menu->hasScreen = [this](const QString& name) { return ui->screen(name) != nullptr; };
        menu->cashOffered = [this] { return cash; };
        menu->registeredPlayer = [this] { return registered; };
        menu->logout = [this] { ++logouts; };
        // The key is captured by value. It points to a string literal, which outlives the loop and
        // the stored callback.
        for (const char* key : {"EnableGameHistory", "EnableOnGoingGames", "HowToPlayPanel", "EnableTermsConditionsPanelView",
                                "EnablePrivatePolicyPanelView", "EnableAboutUsPanelView"})
            menu->actions.insert(QString::fromLatin1(key), [this, key] { actionsRun << QString::fromLatin1(key); });
    }
    // Shows the menu and lets half a second of frames pass, so tests do not act on a menu that has
    // only just begun to enter.
    void openMenu()
    {
        ui->showScreen(Screens::accountMenuView);
        frames.advance(0.5);
    }
    // Asks the menu for its entries afresh on each call, so the result reflects the flags as they
    // are now, not as they were when the menu opened.
    QStringList listedKeys() const
    {
        QStringList keys;
        for (const QVariant& v : menu->entries())
            keys << v.toMap().value(QStringLiteral("key")).toString();
        return keys;
    }
};

TEST_F(AccountMenuTest, EveryEntryOpensItsTargetTheWayTheTableSays)
{
    // Each row fills either shows or action: the entry opens a registered screen, or it runs the
    // callback stored under its own key. The last two columns are the expected click sound and
    // closing of the lobby's panels.
    struct Case { const char* key; QString shows; const char* action; bool sound; bool closesPanels; };
    const Case cases[] = {
        {"EnableProfilePanelView", Screens::profilePanelView, nullptr, false, true},
        {"EnableAccountPanelView", Screens::accountPanelView, nullptr, false, true},
        {"EnableWithdrawPanelView", Screens::withdrawPanelView, nullptr, false, true},
        {"EnableKYCPanelView", Screens::kycPanelView, nullptr, false, true},
        {"EnableBankStatementPanelView", Screens::bankStatementRequestPanelView, nullptr, false, true},
        {"EnableDepositTransactions", Screens::depositTransactionsPanel, nullptr, false, true},
        {"EnableWithDrawTransactions", Screens::withdrawTransactionsPanel, nullptr, false, true},
        {"EnableBonusTransactions", Screens::bonusTransactionsPanel, nullptr, false, true},
        {"EnableGameHistory", {}, "EnableGameHistory", true, true},
        {"EnableOnGoingGames", {}, "EnableOnGoingGames", true, true},
        {"EnableChangePasswordPanelView", Screens::changePasswordPanelView, nullptr, false, true},
        {"EnablePlayTime", Screens::playTimePanel, nullptr, false, true},
        {"EnablePromotionTab", Screens::referFriendPanel, nullptr, false, true},
        {"HowToPlayPanel", {}, "HowToPlayPanel", true, true},
        {"EnableContactUs", Screens::contactUsForm, nullptr, true, true},
        {"EnableInquiryForPanelView", Screens::inquiryFormView, nullptr, false, true},
        {"EnableTermsConditionsPanelView", {}, "EnableTermsConditionsPanelView", false, false},
        {"EnablePrivatePolicyPanelView", {}, "EnablePrivatePolicyPanelView", false, false},
        {"EnableAboutUsPanelView", {}, "EnableAboutUsPanelView", false, false},
    };
    for (const Case& c : cases) {
        openMenu();
        // Cleared after the menu has opened, so that only what open() causes is counted.
        clicks = closes = 0;
        actionsRun.clear();
        menu->open(QString::fromLatin1(c.key));
        // Checked before any frame runs: the exit must start within the call itself. The menu is
        // gone only after the 0.8 s below.
        EXPECT_TRUE(menu->closing()) << c.key << ": the menu exits";
        if (!c.shows.isEmpty())
            EXPECT_TRUE(showing(c.shows)) << c.key;
        // Comparing the whole list also proves that a row with a screen runs no action, and that
        // an action runs once.
        EXPECT_EQ(actionsRun, c.action ? QStringList{QString::fromLatin1(c.action)} : QStringList{}) << c.key;
        EXPECT_EQ(clicks, c.sound ? 1 : 0) << c.key;
        EXPECT_EQ(closes, c.closesPanels ? 1 : 0) << c.key;
        frames.advance(0.8);
        EXPECT_FALSE(showing(Screens::accountMenuView)) << c.key;
        // All rows share one ui, so a screen left open would still be there when the next row is
        // checked.
        if (!c.shows.isEmpty())
            ui->hideScreen(c.shows);
    }
}

TEST_F(AccountMenuTest, WhatIsListedFollowsTheCashOfferTheAccountAndTheBuiltScreens)
{
    openMenu();
    EXPECT_TRUE(listedKeys().contains(QStringLiteral("EnableKYCPanelView")));
    EXPECT_FALSE(listedKeys().contains(QStringLiteral("EnableHostedGamesPanel"))) << "no screen, no entry";
    // The callback reads this flag, so the change reaches the menu without setting the callback
    // again.
    cash = false;
    menu->refresh();
    for (const char* key : {"EnableKYCPanelView", "EnableWithdrawPanelView", "EnableDepositTransactions", "EnableTransactionSubList",
                            "EnableAccountPanelView", "EnableBankStatementPanelView"})
        EXPECT_FALSE(listedKeys().contains(QString::fromLatin1(key))) << key << " is a cash entry";
    // No refresh() this time: the next call to entries() must leave the profile out by itself.
    // open() has to apply the same condition, since it can be called with a key that is not on the
    // list.
    registered = false;
    EXPECT_FALSE(listedKeys().contains(QStringLiteral("EnableProfilePanelView")));
    menu->open(QStringLiteral("EnableProfilePanelView"));
    EXPECT_FALSE(showing(Screens::profilePanelView)) << "an entry not listed does nothing";
    EXPECT_FALSE(menu->closing());
}

TEST_F(AccountMenuTest, TheSubListsOpenAndCloseOnTheirOwnEntries)
{
    openMenu();
    EXPECT_FALSE(menu->aboutUsOpen());
    menu->open(QStringLiteral("EnableAboutUsList"));
    EXPECT_TRUE(menu->aboutUsOpen());
    EXPECT_FALSE(menu->closing()) << "a sub-list keeps the menu open";
    // The same key works as a toggle, so the second call closes what the first one opened.
    menu->open(QStringLiteral("EnableAboutUsList"));
    EXPECT_FALSE(menu->aboutUsOpen());
    menu->EnableTransactionSubList();
    EXPECT_TRUE(menu->transactionsOpen());
    // Opening a sub-list is not leaving the menu, so the lobby's panels must not be told to close.
    EXPECT_EQ(closes, 0);
}

TEST_F(AccountMenuTest, LogoutAsksFirstAndNoDoesNothing)
{
    openMenu();
    menu->Logout();
    ASSERT_TRUE(ui->isAlertShowing());
    EXPECT_EQ(ui->alertPopUp().descriptionText(), QStringLiteral("Are you Sure, Do you want to Logout?"));
    ui->alertPopUp().OnReject();
    // Long enough for the alert's exit, after which a chosen action would have run. Checking
    // earlier would prove nothing about the rejection.
    frames.advance(0.8);
    EXPECT_EQ(logouts, 0);
    EXPECT_TRUE(showing(Screens::accountMenuView));
    // Asks a second time in the same menu, so the final count of 1 comes from the accepted
    // question alone.
    menu->Logout();
    ui->alertPopUp().OnAccept();
    frames.advance(0.8);
    EXPECT_EQ(logouts, 1);
}

} // namespace
