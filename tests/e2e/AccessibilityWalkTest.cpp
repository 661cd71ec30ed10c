// Every screen through the real window against the house, walked as a screen reader
// and a keyboard reach it: the sign-in screens, the lobby and its lists, every entry
// of the account menu, the wallet's screens and the game room with its menu. A
// control a pointer can act on must be an accessible item with a name and a role,
// and Tab must reach it (the own hand's cards are reached with the arrow keys).
#include "shell/AccountMenuView.h"
#include "app/AccountScreens.h"
#include "screens/lobby/OnGoingGameList.h"
#include "tests/e2e/AccessWalk.h"
#include "tests/e2e/WindowRun.h"

using namespace rummy;

namespace {

class AccessibilityWalk : public test::WindowRun
{
protected:
    void SetUp() override
    {
        houseFlags = {QStringLiteral("--test-control")};
        WindowRun::SetUp();
        ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
        walker = std::make_unique<test::AccessWalk>(view.get());
    }

    void visit(const QString& where)
    {
        frames.advance(0.8);
        draw();
        const QStringList found = walker->faults(where);
        faults << found;
        visited << where;
        named += int(walker->actionableNames().size());
    }

    // A screen shown as its entry would show it, walked, then closed again.
    void visitScreen(const QString& screen)
    {
        ui().showScreen(screen);
        if (!pump([&] { return ui().isScreenShowing(screen) && !ui().isLoaderShowing(); }, 8000)) {
            faults << screen + QStringLiteral(": did not show");
            return;
        }
        visit(screen);
        ui().hideScreen(screen);
        pump([&] { return !ui().isScreenShowing(screen); }, 3000);
        for (int i = 0; i < 3 && ui().isAlertShowing(); ++i) {
            visit(screen + QStringLiteral(" alert"));
            ui().alertPopUp().OnAccept();
            pump([&] { return !ui().isAlertShowing(); }, 2000);
        }
        frames.advance(0.8);
    }

    std::unique_ptr<test::AccessWalk> walker;
    QStringList faults, visited;
    int named = 0;
};

TEST_F(AccessibilityWalk, EveryScreenNamesItsControlsAndTabReachesThem)
{
    session->start();
    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
        << why();
    visit(Screens::loginView);
    for (const QString& s : {Screens::registerView, Screens::forgotPasswordView, Screens::forgetPasswordOTPView,
                             Screens::resetPasswordPanelView})
        visitScreen(s);

    signInByCode(QStringLiteral("9876512345"));
    ASSERT_TRUE(pump([&] { return !lobby().usernameText().isEmpty() && lobby().cashOffered() && !ui().isLoaderShowing(); }))
        << why();
    visit(Screens::lobbyView);
    // The focus ring as Tab moves through the lobby.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(view.get(), Qt::Key_Tab);
    frames.advance(0.3);
    ASSERT_NE(view->activeFocusItem(), nullptr);
    shoot(QStringLiteral("access-lobby-focus.png"));

    for (const QString& s :
         {Screens::pointRummyView, Screens::poolRummyView, Screens::dealRummyView, Screens::tournamentView,
          Screens::privateTableView, Screens::privateTableGameSelectionView, Screens::onGoingGameList,
          Screens::accountMenuView, Screens::profilePanelView, Screens::changePasswordPanelView, Screens::fortuneWheelPanel,
          Screens::addCashPanelView, Screens::withdrawPanelView, Screens::kycPanelView, Screens::bankStatementRequestPanelView,
          Screens::depositTransactionsPanel, Screens::withdrawTransactionsPanel, Screens::bonusTransactionsPanel,
          Screens::gameHistoryPanel, Screens::accountPanelView, Screens::notificationPanel, Screens::contactUsForm,
          Screens::inquiryFormView, Screens::referFriendPanel, Screens::playTimePanel, Screens::hostedPrivateGamesPanel,
          Screens::usernameupdateView, Screens::verificationPopUpView, Screens::sharePrivateTableCode,
          Screens::withdrawConfirmationPanel, Screens::readOnlyPanel})
        visitScreen(s);

    // The table, its menu and its panels.
    ASSERT_TRUE(playPracticePointsForTwo()) << why();
    ASSERT_TRUE(pump([&] { return seated() && client().hand().handCardCount() == 13 && client().hand().animationFinished(); }, 40000))
        << why();
    visit(Screens::gameRoom);
    ASSERT_TRUE(click(QStringLiteral("settingsBtn")));
    visit(QStringLiteral("gameRoom settings"));
    QTest::keyClick(view.get(), Qt::Key_Escape);
    frames.step(2);
    for (const QString& s : {Screens::themeChangePanel, Screens::reportAProblemPanel})
        visitScreen(s);

    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
    EXPECT_GE(visited.size(), 30);
    EXPECT_GE(named, 150) << "named actionable items seen";
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join('\n').toStdString();
    std::printf("[ access ] %lld screens walked, %d named actionable items\n", qlonglong(visited.size()), named);
}

} // namespace
