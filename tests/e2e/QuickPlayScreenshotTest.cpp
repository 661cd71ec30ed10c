// The whole start road through the real QML window offscreen, with the mouse
// alone: the splash, the sign-in screen's "Play as guest", the lobby's quick
// practice button, and the game room with the dealt hand. No QML warning on
// the way. Pictures land in <build>/screenshots/.
#include "platform/QmlImports.h"
#include "tests/e2e/ClientRun.h"
#include "tests/support/WindowDriver.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

using namespace rummy;
using Phase = QuickPlay::Phase;

namespace {

QStringList g_qmlWarnings;
QtMessageHandler g_previousHandler = nullptr;

void recordQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool qml = context.category && QByteArray(context.category).startsWith("qml");
    if (type == QtWarningMsg && (qml || message.contains(QStringLiteral(".qml"))))
        g_qmlWarnings << message;
    g_previousHandler(type, context, message);
}

class QuickPlayScreenshot : public test::ClientRun
{
protected:
    void SetUp() override
    {
        ClientRun::SetUp();
        g_qmlWarnings.clear();
        g_previousHandler = qInstallMessageHandler(recordQmlWarnings);
    }
    void TearDown() override
    {
        view.reset();
        qInstallMessageHandler(g_previousHandler);
        ClientRun::TearDown();
    }

    bool load()
    {
        view = std::make_unique<QQuickView>();
        addQmlImportPaths(*view->engine());
        view->resize(1280, 720);
        view->setInitialProperties(session->sceneProperties());
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/Shell.qml")));
        view->show();
        return view->status() == QQuickView::Ready;
    }

    // Writes the window's picture and checks it is a whole, drawn landscape frame.
    void shoot(const QString& name)
    {
        const QImage image = view->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(1280, 720));
        EXPECT_NE(image.pixel(20, 20), image.pixel(640, 360)) << "the picture is not one flat colour";
        const QString dir = QStringLiteral(RUMMY_BINARY_DIR) + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(image.save(dir + "/" + name, "PNG"));
    }

    std::unique_ptr<QQuickView> view;
};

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
    EXPECT_TRUE(g_qmlWarnings.isEmpty()) << g_qmlWarnings.join('\n').toStdString();
}

} // namespace
