// The screen manager on the manual clock: the start-up decision and the splash
// counter, the screen rhythm, the sign-in hand-over (EnableLobby) at 1 s and
// 5 s, the logout road at 1.3 s, and the upgrade pop-up.
#include "effects/ScalingEffect.h"
#include "foundation/DeploymentSettings.h"
#include "tests/shell/ShellFixture.h"

using namespace rummy;

namespace {

// Calls the UIManager directly and steps a manual clock, then checks which screens show, who owns
// the input and what the splash counter in the store holds. Timed tests bracket a moment: they
// advance to just before it, check that nothing has changed, step over it and check again. The
// advances within a test add up, so altering one shifts each later check in that test. Screens are
// looked up by name from the fixture's manager, and the order in which they were registered
// decides which lies on top.
class UIManagerTest : public test::ShellFixture {};

TEST_F(UIManagerTest, AFirstLaunchShowsTheSplashAndCountsIt)
{
    ui->UiChangesOnKickEvent();
    EXPECT_TRUE(showing(Screens::splashView));
    EXPECT_FALSE(showing(Screens::loginView));
    EXPECT_EQ(store.getInt(QStringLiteral("is_splash_shown")), 1);
    EXPECT_TRUE(ui->portrait());
}

TEST_F(UIManagerTest, ACounterLeftFromAnEarlierRunGoesStraightToSignIn)
{
    // The value a first launch leaves behind, written before the kick because the kick decides by
    // it.
    store.setInt(QStringLiteral("is_splash_shown"), 1);
    ui->UiChangesOnKickEvent();
    EXPECT_TRUE(showing(Screens::loginView));
    EXPECT_FALSE(showing(Screens::splashView));
}

TEST_F(UIManagerTest, APauseOrResumeForgetsTheSplashCounter)
{
    ui->UiChangesOnKickEvent();
    ui->onApplicationStateChanged(false);
    // The key is removed, not set to zero, so the next start finds the store as a first launch
    // does and shows the splash again.
    EXPECT_FALSE(store.hasKey(QStringLiteral("is_splash_shown")));
}

TEST_F(UIManagerTest, ScreensKeepOneRhythmAndMakeTheirViewOnFirstShow)
{
    Screen* lobby = ui->screen(Screens::lobbyView);
    auto* scale = new ScalingEffect(frames.loop, 1.0);
    // Added before the first show, so that the entry and the exit both play it and its scale tells
    // how far each has got.
    lobby->addEffect(scale);
    EXPECT_FALSE(lobby->viewCreated()) << "nothing is made for a screen nobody opened";
    ui->showScreen(Screens::lobbyView);
    EXPECT_TRUE(lobby->viewCreated());
    EXPECT_FALSE(ui->portrait()) << "the lobby is landscape";
    // At 0.14 s the entry has not begun; at 0.54 s it is complete.
    frames.advance(0.14);
    EXPECT_EQ(scale->scale(), 0.0) << "the entry waits 0.15 s";
    frames.advance(0.4);
    EXPECT_DOUBLE_EQ(scale->scale(), 1.0);

    lobby->Close();
    // At 0.55 s the effect has already shrunk to nothing while the screen still counts as showing;
    // at 0.65 s it is hidden. Code that asks showing() during an exit therefore still gets true.
    frames.advance(0.55);
    EXPECT_TRUE(lobby->showing()) << "hidden only 0.6 s after the exit started";
    EXPECT_EQ(scale->scale(), 0.0);
    frames.advance(0.1);
    EXPECT_FALSE(lobby->showing());
    EXPECT_TRUE(lobby->viewCreated()) << "the view is kept";

    // Shown again while closing: it stays.
    lobby->Show();
    lobby->Close();
    frames.advance(0.3);
    // Shown again 0.3 s into the 0.6 s exit. The second that follows runs well past the moment the
    // hide was due, so a hide left pending would be caught.
    lobby->Show();
    frames.advance(1.0);
    EXPECT_TRUE(lobby->showing());
}

TEST_F(UIManagerTest, EnableLobbyHandsOverAtOneAndFiveSeconds)
{
    ui->showScreen(Screens::registerView);
    ui->showScreen(Screens::verificationPopUpView);
    ui->EnableLobby();
    EXPECT_TRUE(ui->isLoaderShowing());
    EXPECT_EQ(ui->loader().infoText(), QStringLiteral("Connecting"));
    // The running times are 0.99 and 1.01 s around the pop-up's end, then 5.98 and 6.01 s around
    // the registration screen's. The five seconds count from the first hand-over, not from the
    // call.
    frames.advance(0.99);
    EXPECT_TRUE(showing(Screens::verificationPopUpView));
    frames.advance(0.02);
    EXPECT_FALSE(showing(Screens::verificationPopUpView)) << "the pop-up goes at 1 s";
    EXPECT_TRUE(showing(Screens::registerView));
    frames.advance(4.97);
    EXPECT_TRUE(showing(Screens::registerView));
    frames.advance(0.03);
    EXPECT_FALSE(showing(Screens::registerView)) << "the registration screen goes 6 s after the start";
}

TEST_F(UIManagerTest, LogoutHidesTheLobbyAndTheLoaderAfterOnePointThreeSeconds)
{
    ui->showScreen(Screens::lobbyView);
    ui->showScreen(Screens::accountMenuView);
    // Put up by hand, so that the test can see LogoutView take it away together with the lobby.
    ui->showLoader(QStringLiteral("Logging Out..."));
    ui->LogoutView();
    // The checks fall at 1.01, 1.28 and 1.31 s: the menu goes first, then the lobby and the loader
    // leave and sign-in shows.
    frames.advance(1.01);
    EXPECT_FALSE(showing(Screens::accountMenuView));
    EXPECT_TRUE(showing(Screens::lobbyView));
    frames.advance(0.27);
    EXPECT_TRUE(showing(Screens::lobbyView));
    EXPECT_TRUE(ui->isLoaderShowing());
    frames.advance(0.03);
    EXPECT_FALSE(showing(Screens::lobbyView));
    EXPECT_TRUE(showing(Screens::loginView));
    EXPECT_FALSE(ui->isLoaderShowing());
}

TEST_F(UIManagerTest, EachNewerVersionReplyAddsAnUpgradePopUpWithTheRunningVersion)
{
    DeploymentSettings s;
    s.version = QStringLiteral("2.3.4");
    // The settings are shared by the whole process, so they are set before the pop-up is made and
    // put back to the defaults at the end, or later tests would see this version.
    DeploymentSettings::setCurrent(s);
    ui->ShowUpgradePanel();
    ASSERT_EQ(ui->upgradePopUps().size(), 1);
    UpgradPopUp* popUp = ui->upgradePopUps().first();
    EXPECT_EQ(popUp->versionText(), QStringLiteral("Current Version - 2.3.4"));
    frames.advance(0.5);
    EXPECT_DOUBLE_EQ(popUp->PanelScaling.scale(), 1.0);
    popUp->DisableUpgradepanelView();
    frames.advance(0.7);
    EXPECT_FALSE(popUp->showing());
    ui->ShowUpgradePanel();
    // The closed pop-up stays in the list, so the count goes from 1 to 2.
    EXPECT_EQ(ui->upgradePopUps().size(), 2) << "a closed pop-up is not reused";
    DeploymentSettings::setCurrent(DeploymentSettings{});
}

TEST_F(UIManagerTest, ANameWithoutAScreenIsStillShownAndHidden)
{
    ui->showScreen(Screens::forgotPasswordView);
    EXPECT_TRUE(showing(Screens::forgotPasswordView));
    ui->hideScreen(Screens::forgotPasswordView);
    EXPECT_FALSE(showing(Screens::forgotPasswordView));
}

// The one input rule: the last registered showing screen is on top and alone takes
// input; the alert, the loader and an upgrade pop-up take it from every screen; a
// closing top screen gives it to nobody; an opaque screen covers what lies under it.
TEST_F(UIManagerTest, OnlyTheTopScreenTakesInputAndAnOpaqueOneCoversTheRest)
{
    Screen* login = ui->screen(Screens::loginView);
    Screen* lobby = ui->screen(Screens::lobbyView);
    Screen* menu = ui->screen(Screens::accountMenuView);
    Screen* room = ui->screen(Screens::gameRoom);
    // Only the room and the lobby are opaque. The menu is not, so a screen beneath it stays
    // uncovered though it loses the input.
    room->setOpaque(true);
    lobby->setOpaque(true);
    EXPECT_EQ(ui->inputOwner(), QString()) << "nothing shows yet";

    ui->showScreen(Screens::loginView);
    ui->showScreen(Screens::lobbyView);
    EXPECT_EQ(ui->topScreen(), lobby);
    EXPECT_EQ(ui->inputOwner(), Screens::lobbyView);
    EXPECT_TRUE(lobby->takesInput());
    EXPECT_FALSE(login->takesInput());
    EXPECT_TRUE(login->covered()) << "under the opaque lobby";
    EXPECT_FALSE(lobby->covered());

    ui->showScreen(Screens::accountMenuView);
    EXPECT_TRUE(menu->takesInput());
    EXPECT_FALSE(lobby->takesInput());
    EXPECT_FALSE(lobby->covered()) << "the menu lets the lobby show through";

    // Registration order decides, not the order of showing: the room lies over the menu.
    ui->showScreen(Screens::gameRoom);
    // The menu is already showing; asking for it again does not raise it over the room.
    ui->showScreen(Screens::accountMenuView);
    EXPECT_EQ(ui->topScreen(), room);
    EXPECT_TRUE(menu->covered());
    // Covering reaches past the screen directly below: the room hides the lobby although the menu
    // lies between them.
    EXPECT_TRUE(lobby->covered());
    EXPECT_FALSE(menu->takesInput());
    ui->hideScreen(Screens::accountMenuView);
    EXPECT_EQ(ui->inputOwner(), Screens::gameRoom);

    int changes = 0;
    // Counted from here, with the room as owner. The alert is the first change; the loader coming
    // up beneath it is none; closing the alert hands over to the loader, the second; hiding the
    // loader returns the input to the room, the third.
    QObject::connect(ui.get(), &UIManager::inputOwnerChanged, [&] { ++changes; });
    ui->showAlert(QStringLiteral("Leave?"));
    EXPECT_EQ(ui->inputOwner(), UIManager::alertOwner);
    EXPECT_FALSE(room->takesInput());
    ui->showLoader(QStringLiteral("Joining"));
    EXPECT_EQ(ui->inputOwner(), UIManager::alertOwner) << "the alert lies over the loader";
    ui->closeAlert();
    // Gives the alert time to finish closing before the loader is expected to own the input.
    frames.advance(1);
    EXPECT_EQ(ui->inputOwner(), UIManager::loaderOwner);
    ui->hideLoader();
    EXPECT_TRUE(room->takesInput());
    EXPECT_EQ(changes, 3) << "alert, loader, room";

    room->Close();
    EXPECT_EQ(ui->inputOwner(), QString()) << "a screen on its way out takes nothing";
    EXPECT_FALSE(lobby->takesInput());
    // Past the 0.6 s exit the room is hidden, and only then does the lobby get the input and lose
    // its cover. Until that point the closing room still holds the top place, so a tap cannot fall
    // through to the lobby.
    frames.advance(0.7);
    EXPECT_EQ(ui->inputOwner(), Screens::lobbyView);
    EXPECT_FALSE(lobby->covered());
}

} // namespace
