// The account menu and the support screens through the real QML window offscreen
// against the house server, as a player taps them: every menu entry opened once and
// closed again, a contact message that lands in the house's database, a notification
// pushed by the house read and marked, the information pages, and a logout that
// leaves nothing of the account in the settings store. Pictures land in
// <build>/screenshots/account-*.png and support-*.png.
#include "app/AccountScreens.h"
#include "app/PlayTimeCare.h"
#include "shell/PlayTime.h"
#include "shell/ThemeChanger.h"
#include "table/GameSettingMenu.h"
#include "table/GameTableEventHandler.h"
#include "screens/lobby/OnGoingGameList.h"
#include "screens/support/NotificationPanel.h"

#include <QDateTime>
#include "screens/support/ReadOnlyPanel.h"
#include "shell/AccountMenuView.h"
#include "hand/Card.h"
#include "hand/GamePlayManager.h"
#include "tests/e2e/WindowRun.h"


using namespace rummy;

namespace {

// Fixture for the tests below: each one begins signed in, in a lobby with its cash offer loaded,
// and works by tapping named controls as a player would. The helpers divide the work: the menu
// ones open, scroll and tap, panelsShowing tells whether the player is back in the lobby, and
// houseSupportMessages looks at what reached the house.
class AccountScreens : public test::WindowRun
{
protected:
    void SetUp() override
    {
        // Assigned ahead of the base SetUp, so the flags are already in place when it runs.
        houseFlags = {QStringLiteral("--test-control")};
        WindowRun::SetUp();
        // A fatal failure here or further down skips the test body, but TearDown still runs, so
        // TearDown has to cope with a run that never got as far as the lobby.
        ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
        session->start();
        // The sign-in screen showing is not enough by itself: the splash has to be gone too, or
        // the code below would start typing while it is still up.
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
            << why();
        frames.advance(0.5);
        signInByCode(QStringLiteral("9876504321"));
        // Three separate signs of a finished sign-in: the name has arrived, the cash games are
        // offered and the loader is down. Tests read the name and tap the lobby at once, so none
        // of the three may still be pending.
        ASSERT_TRUE(pump([&] { return !lobby().usernameText().isEmpty() && lobby().cashOffered() && !ui().isLoaderShowing(); }))
            << why();
        frames.advance(0.8);
    }
    void TearDown() override
    {
        // An EXPECT and not an ASSERT: a warning fails the test, yet the function goes on to the
        // base TearDown. The warnings are read first, while the run is still up.
        EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
        WindowRun::TearDown();
    }

    AccountMenuView& menu() { return session->account().menu(); }

    // A failed ASSERT in a helper returns from the helper only, not from the test that called it.
    // The caller then carries on, and its next asserted tap or wait is what stops it.
    void openMenu()
    {
        ASSERT_TRUE(clickTopmost(QStringLiteral("menuBtn")));
        ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::accountMenuView); }));
        frames.advance(0.6);
    }

    // The screens showing besides the lobby and the menu.
    QStringList panelsShowing()
    {
        QStringList names;
        // The screens are read by property name, so no screen's type has to be known here. The
        // lobby and the menu are left out, which makes an empty result mean that no other screen
        // is open.
        for (QObject* s : ui().property("screens").value<QList<QObject*>>()) {
            const QString name = s->property("name").toString();
            if (s->property("showing").toBool() && name != Screens::lobbyView && name != Screens::accountMenuView)
                names << name;
        }
        return names;
    }

    // As a player scrolls the menu until the entry is in view.
    void scrollTo(const QString& key)
    {
        // Drawn first so that the rows have their current places before they are measured, and
        // again at the end so that a tap finds the row where the scroll has put it.
        draw();
        QQuickItem* list = test::findItem(view.get(), QStringLiteral("accountMenuList"));
        QQuickItem* row = test::findItem(view.get(), key);
        // A missing list or row is passed over quietly; the click that follows in tap reports it
        // by returning false.
        if (!list || !row)
            return;
        // Measured against the list's content and not the window, so the value does not depend on
        // how far the list is already scrolled.
        const qreal rowY = row->mapToItem(list->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
        // Never below zero, so content shorter than the list gives the range 0 to 0 and the list
        // stays at its top. With a list 400 high and content of 1000, the furthest scroll is 600.
        const qreal most = qMax<qreal>(0, list->property("contentHeight").toReal() - list->height());
        // Aims the row at the middle of the list, held within the range. With those sizes a row at
        // 700 scrolls to 500, one at 950 would want 750 and gets 600, and one at 50 would want
        // -150 and gets 0.
        list->setProperty("contentY", qBound<qreal>(0, rowY - list->height() / 2, most));
        draw();
    }

    bool tap(const QString& key)
    {
        scrollTo(key);
        return click(key);
    }

    void dismissAlerts()
    {
        // Stops after three, so an alert that keeps coming back ends in the caller's failed wait
        // and not in an endless loop.
        for (int i = 0; i < 3 && ui().isAlertShowing(); ++i)
            takeAlert();
    }

    QStringList houseSupportMessages()
    {
        // One "kind:body" line for each stored message, oldest first, read straight from the
        // house's table and not from what the app says it sent.
        QStringList bodies;
        for (const QVariantList& row : house.peek(QStringLiteral("SELECT kind, body FROM support_messages ORDER BY id")))
            bodies << row[0].toString() + QLatin1Char(':') + row[1].toString();
        return bodies;
    }
};

TEST_F(AccountScreens, EveryMenuEntryOpensItsScreenAndComesBack)
{
    openMenu();
    ASSERT_TRUE(tap(QStringLiteral("EnableTransactionSubList")));
    ASSERT_TRUE(tap(QStringLiteral("EnableAboutUsList")));
    frames.advance(0.3);
    scrollTo(QStringLiteral("EnableProfilePanelView"));
    shoot(QStringLiteral("account-menu.png"));
    // Copied once, with both groups unfolded, and walked to the end although the menu itself
    // closes and reopens many times on the way.
    const QVariantList entries = menu().entries();
    int opened = 0;
    for (const QVariant& v : entries) {
        const QVariantMap entry = v.toMap();
        const QString key = entry.value(QStringLiteral("key")).toString();
        // Headings open no screen, so they are neither tapped nor counted.
        if (entry.value(QStringLiteral("header")).toBool())
            continue;
        // Opening an entry closes the menu, so from the second entry on it has to be opened again.
        // The group an entry belongs to is unfolded only if it is not open already.
        if (!ui().isScreenShowing(Screens::accountMenuView)) {
            openMenu();
            if (entry.value(QStringLiteral("group")).toString() == QLatin1String("about") && !menu().aboutUsOpen())
                ASSERT_TRUE(tap(QStringLiteral("EnableAboutUsList")));
            if (entry.value(QStringLiteral("group")).toString() == QLatin1String("transactions") && !menu().transactionsOpen())
                ASSERT_TRUE(tap(QStringLiteral("EnableTransactionSubList")));
            frames.advance(0.3);
        }
        ASSERT_TRUE(tap(key)) << key.toStdString();
        // An entry may answer with a panel or with just an alert; either counts once the menu has
        // gone and the loader is down.
        ASSERT_TRUE(pump([&] {
            return !ui().isScreenShowing(Screens::accountMenuView) && (!panelsShowing().isEmpty() || ui().isAlertShowing())
                   && !ui().isLoaderShowing();
        })) << key.toStdString() << " " << why();
        frames.advance(0.8);
        ++opened;
        if (key == QLatin1String("EnableAccountPanelView"))
            shoot(QStringLiteral("account-panel.png"));
        if (key == QLatin1String("EnableAboutUsPanelView")) {
            // The page's text can arrive after its screen shows, so the picture waits for it.
            ASSERT_TRUE(pump([&] { return !session->account().pages().DescriptionText().isEmpty(); }));
            frames.advance(0.3);
            shoot(QStringLiteral("support-about-us.png"));
        }
        if (key == QLatin1String("EnablePlayTime"))
            shoot(QStringLiteral("account-play-time.png"));
        if (key == QLatin1String("EnablePromotionTab"))
            shoot(QStringLiteral("support-refer-a-friend.png"));
        if (key == QLatin1String("EnableContactUs"))
            shoot(QStringLiteral("support-contact.png"));
        // Back on whatever opened: the web page's own button, else the panel's.
        if (ui().isScreenShowing(Screens::commonWebView))
            ASSERT_TRUE(clickTopmost(QStringLiteral("webBackBtn")));
        else if (ui().isScreenShowing(Screens::onGoingGameList))
            ASSERT_TRUE(session->onGoingGames().showing());
        // The list of running games is closed by a direct call and not by a tap. The change
        // password panel has a close button with its own name, where the other panels share
        // backBtn.
        if (ui().isScreenShowing(Screens::onGoingGameList))
            session->onGoingGames().Close();
        else if (!ui().isScreenShowing(Screens::commonWebView) || ui().isScreenShowing(Screens::changePasswordPanelView))
            ASSERT_TRUE(clickTopmost(ui().isScreenShowing(Screens::changePasswordPanelView) ? QStringLiteral("changePasswordCloseBtn")
                                                                                           : QStringLiteral("backBtn")))
                << key.toStdString();
        dismissAlerts();
        // The next round taps the lobby's menu button, so no panel may be left over it.
        ASSERT_TRUE(pump([&] { return panelsShowing().isEmpty(); })) << key.toStdString() << " " << why();
        frames.advance(0.3);
    }
    // Guards against a list of entries that comes back empty or short, with which the loop would
    // pass having checked little or nothing.
    EXPECT_GE(opened, 15);
}

TEST_F(AccountScreens, AContactMessageReachesTheHouse)
{
    ASSERT_TRUE(click(QStringLiteral("supportBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::contactUsForm); }));
    frames.advance(0.6);
    // Sent empty on purpose. The single row counted at the end also proves that this refused
    // attempt stored nothing.
    ASSERT_TRUE(click(QStringLiteral("SubmitBtn")));
    EXPECT_EQ(takeAlert(), QStringLiteral("Please enter message, So that our support team can get back to you!"));
    ASSERT_TRUE(click(QStringLiteral("categoryWithdrawal")));
    ASSERT_TRUE(type(QStringLiteral("messageField"), QStringLiteral("My withdrawal is late")));
    ASSERT_TRUE(click(QStringLiteral("SubmitBtn")));
    const QString answer = takeAlert();
    EXPECT_FALSE(answer.isEmpty());
    EXPECT_TRUE(ui().isScreenShowing(Screens::contactUsForm)) << "the form stays with its message";
    const QStringList stored = houseSupportMessages();
    ASSERT_EQ(stored.size(), 1) << answer.toStdString();
    EXPECT_TRUE(stored.first().contains(QLatin1String("My withdrawal is late"))) << stored.first().toStdString();
}

TEST_F(AccountScreens, ANotificationPushedByTheHouseIsReadAndMarked)
{
    // The line break inside the message is deliberate: the panel is expected to show it as a
    // space.
    ASSERT_TRUE(control(QStringLiteral("notify"), {"unique_name=" + lobby().usernameText(), QStringLiteral("title=Bonus"),
                                                   QStringLiteral("message=Your welcome bonus\nis waiting.")})
                    .contains(QLatin1String("\"valid\"")));
    // The badge counts it while the lobby stays on screen.
    EXPECT_EQ(lobby().unreadNotifications(), 0);
    // Moves the frame clock half a second past the unread interval, so the badge is due to change
    // without leaving the lobby.
    frames.advance(NotificationPanel::unreadInterval + 0.5);
    ASSERT_TRUE(pump([&] { return lobby().unreadNotifications() == 1; })) << why();
    frames.advance(0.6);
    shoot(QStringLiteral("support-notification-badge.png"));
    ASSERT_TRUE(click(QStringLiteral("notificationButton")));
    NotificationPanel& panel = session->account().notifications();
    ASSERT_TRUE(pump([&] { return panel.fetched(); })) << why();
    frames.advance(0.8);
    ASSERT_EQ(panel.slots_().size(), 1);
    EXPECT_EQ(panel.slots_().first().messageText, QStringLiteral("Your welcome bonus is waiting."));
    EXPECT_EQ(panel.slots_().first().title, QStringLiteral("Bonus"));
    EXPECT_EQ(shown(QStringLiteral("titleText")), QStringLiteral("Bonus"));
    // Only the day is really tested. The expected text is today's UTC date, ten characters,
    // followed by the shown text's own remainder from position 10, so the time of day is compared
    // with itself and cannot fail.
    EXPECT_EQ(shown(QStringLiteral("dateText")), QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd")) +
                                                     shown(QStringLiteral("dateText")).mid(10))
        << "the day it was sent, then its time";
    shoot(QStringLiteral("support-notifications.png"));
    ASSERT_TRUE(click(QStringLiteral("readableNotificationBtn")));
    // The badge must drop at once, with no wait, while the house's record of the reading is given
    // time to arrive on the next line.
    EXPECT_EQ(lobby().unreadNotifications(), 0);
    ASSERT_TRUE(pump([&] { return !house.peek(QStringLiteral("SELECT 1 FROM notification_reads")).isEmpty(); }));
    ASSERT_TRUE(clickTopmost(QStringLiteral("backBtn")));
    frames.advance(0.8);
    // With the list emptied here, the slot found after reopening must have been filled in anew, so
    // its read mark is not left over from the first visit.
    EXPECT_TRUE(panel.slots_().isEmpty()) << "closing empties the list";
    ASSERT_TRUE(click(QStringLiteral("notificationButton")));
    ASSERT_TRUE(pump([&] { return panel.fetched(); }));
    ASSERT_EQ(panel.slots_().size(), 1);
    EXPECT_TRUE(panel.slots_().first().read) << "the house kept the read mark";
}

TEST_F(AccountScreens, TimeAtATableIsCountedAndTheBreakReminderReadsAsItShould)
{
    ASSERT_TRUE(playPracticePointsForTwo()) << why();
    ASSERT_TRUE(pump([&] { return seated() && client().table().snapshot(); }, 30000)) << why();
    const double before = session->account().playTime().todaySeconds();
    // Compared with the count taken just before, because some seconds at the table may have been
    // counted already.
    ASSERT_TRUE(pump([&] { return session->account().playTime().todaySeconds() >= before + 2; })) << "counted while the table shows";
    frames.advance(0.5);
    // The reminder's alert as it comes between deals (its timing is the unit tests').
    ui().showAlert(PlayTimeCare::reminderText(62 * 60), [] {}, QStringLiteral("Keep playing"), [] {}, QStringLiteral("Back to lobby"));
    frames.advance(0.6);
    shoot(QStringLiteral("account-break-reminder.png"));
    // The text was built from 62 * 60 = 3720 seconds, which reads as one hour and two minutes, the
    // minutes padded to two digits.
    EXPECT_EQ(takeAlert(), QStringLiteral("You have played for 1 h 02 min. Take a break?"));

    // A problem reported from the table menu reaches the house.
    ASSERT_TRUE(click(QStringLiteral("settingsBtn")));
    ASSERT_TRUE(click(QStringLiteral("reportProblemBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::reportAProblemPanel); }));
    frames.advance(0.6);
    ASSERT_TRUE(type(QStringLiteral("commentField"), QStringLiteral("The timer froze")));
    shoot(QStringLiteral("support-report.png"));
    ASSERT_TRUE(click(QStringLiteral("ReportBtn")));
    const QString answer = takeAlert();
    EXPECT_FALSE(answer.isEmpty());
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::reportAProblemPanel); })) << why();
    const QStringList stored = houseSupportMessages();
    ASSERT_EQ(stored.size(), 1) << answer.toStdString();
    EXPECT_TRUE(stored.first().contains(QLatin1String("The timer froze"))) << stored.first().toStdString();

    // The table theme from the same menu: the felt and the card backs change.
    frames.advance(0.5);
    shoot(QStringLiteral("theme-classic.png"));
    // The menu may or may not still be open after the report, so its button is tapped only when
    // the menu is hidden.
    if (!client().table().tableHeader()->menu()->isVisible())
        ASSERT_TRUE(click(QStringLiteral("settingsBtn")));
    ASSERT_TRUE(click(QStringLiteral("changeThemeBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::themeChangePanel); }));
    frames.advance(0.6);
    shoot(QStringLiteral("theme-panel.png"));
    ASSERT_TRUE(click(QStringLiteral("SelectThemeButton")));
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::themeChangePanel); }));
    EXPECT_EQ(session->theme().cardBack(), QStringLiteral("BACK_RED"));
    // The card flying off the closed deck and the hand's own backs wear it too.
    EXPECT_TRUE(client().hand().closedDeckFlight().GetOpenCardSprite().endsWith(QStringLiteral("BACK_RED.svg")))
        << client().hand().closedDeckFlight().GetOpenCardSprite().toStdString();
    // Hidden for the picture, and so that the next tap on the settings button starts from a closed
    // menu.
    client().table().tableHeader()->menu()->hide();
    frames.advance(0.5);
    shoot(QStringLiteral("theme-maroon.png"));

    // The deck options beside the theme: four colours and large corners, on every card at once.
    ASSERT_TRUE(click(QStringLiteral("settingsBtn")));
    ASSERT_TRUE(click(QStringLiteral("changeThemeBtn")));
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::themeChangePanel); }));
    frames.advance(0.6);
    ASSERT_TRUE(click(QStringLiteral("fourColourToggle")));
    ASSERT_TRUE(click(QStringLiteral("largeIndexToggle")));
    // Both toggles together select one folder of faces; the order of the two words in its name is
    // fixed.
    EXPECT_EQ(session->theme().faceFolder(), QStringLiteral("four-large/"));
    EXPECT_EQ(store->getInt(QStringLiteral("deck/four_colour")), 1) << "kept in the settings store";
    EXPECT_EQ(store->getInt(QStringLiteral("deck/large_index")), 1);
    frames.advance(0.3);
    shoot(QStringLiteral("theme-deck-options.png"));
    ASSERT_TRUE(click(QStringLiteral("themeCloseBtn")));
    ASSERT_TRUE(pump([&] { return !ui().isScreenShowing(Screens::themeChangePanel); }));
    EXPECT_EQ(client().hand().GetSprite(QStringLiteral("DIAMOND_5")), QStringLiteral("qrc:/rummy/cards/four-large/DIAMOND_5.svg"));
    // Jokers have no variant faces: with both options on, JOKER_1 still comes from the plain cards
    // folder while DIAMOND_5 comes from four-large.
    EXPECT_EQ(client().hand().GetSprite(QStringLiteral("JOKER_1")), QStringLiteral("qrc:/rummy/cards/JOKER_1.svg"));
    client().table().tableHeader()->menu()->hide();
    // The deal comes in the faces chosen.
    GamePlayManager& hand = client().hand();
    // Waits for all 13 cards and for the dealing animation to end, so the loop below sees a
    // complete hand.
    ASSERT_TRUE(pump([&] { return hand.handCardCount() == 13 && hand.animationFinished(); }, 60000)) << why();
    // The comparison checks both directions: a suited card must come from the four-large folder,
    // and a joker must not.
    for (const Card* card : hand.handRow().cardsInRowOrder())
        EXPECT_EQ(card->GetCardSprite().contains(QLatin1String("/four-large/")), card->cardModel.suit != QLatin1String("JOKER"))
            << card->GetCardSprite().toStdString();
    frames.advance(0.5);
    shoot(QStringLiteral("theme-four-colour.png"));
}

TEST_F(AccountScreens, LogoutLandsOnSignInWithNothingOfTheAccountStored)
{
    openMenu();
    ASSERT_TRUE(click(QStringLiteral("logoutBtn")));
    frames.advance(0.5);
    shoot(QStringLiteral("account-logout.png"));
    EXPECT_EQ(takeAlert(), QStringLiteral("Are you Sure, Do you want to Logout?"));
    // Waiting for the loader to go as well lets the logout finish before the store is looked at.
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::lobbyView)
                                  && !ui().isLoaderShowing(); }))
        << why();
    // Stricter than looking for account keys: any key left in the store fails the test, and the
    // message lists those found.
    EXPECT_TRUE(store->keys().isEmpty()) << store->keys().join(',').toStdString();
    EXPECT_FALSE(StoredSettingsManager::GetAuthToken());
}

} // namespace
