// The whole start road through the real QML window offscreen, with the mouse
// alone: the splash, the sign-in screen's "Play as guest", the lobby's quick
// practice button, and the game room with the dealt hand. No QML warning on
// the way. Pictures land in <build>/screenshots/.
#include "tests/e2e/WindowRun.h"

using namespace rummy;
using Phase = QuickPlay::Phase;

namespace {

using QuickPlayScreenshot = test::WindowRun;

TEST_F(QuickPlayScreenshot, FromTheSplashToTheGameRoomWithTheMouseAlone)
{
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    session->start();
    frames.advance(1.0);
    shoot(QStringLiteral("shell-splash.png"));

    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::loginView) && !ui().isScreenShowing(Screens::splashView); }))
        << why();
    frames.advance(0.5);
    shoot(QStringLiteral("shell-sign-in.png"));
    ASSERT_TRUE(test::clickItem(view.get(), QStringLiteral("guestBtn")));

    ASSERT_TRUE(pump([&] { return ui().isScreenShowing(Screens::lobbyView) && !client().games().isEmpty()
                                  && !ui().isLoaderShowing(); }))
        << why();
    frames.advance(0.5);
    shoot(QStringLiteral("shell-lobby.png"));
    ASSERT_TRUE(test::clickItem(view.get(), QStringLiteral("quickPlayButton")));

    ASSERT_TRUE(pump([&] {
        return quickPlay().phase() == Phase::Playing && client().hand().handCardCount() == 13
               && client().hand().animationFinished();
    }, 40000)) << why();
    EXPECT_FALSE(ui().isScreenShowing(Screens::lobbyView));
    shoot(QStringLiteral("shell-game-room.png"));
    EXPECT_TRUE(test::qmlWarnings().isEmpty()) << test::qmlWarnings().join('\n').toStdString();
}

} // namespace
