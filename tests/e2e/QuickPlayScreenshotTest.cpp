// The quick-play screen rendered offscreen over the live client: the waiting
// screen while connecting, then the game room with the dealt hand. Neither
// may raise a QML warning. Pictures land in <build>/screenshots/.
#include "platform/QmlImports.h"
#include "tests/e2e/ClientRun.h"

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
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/App/QuickPlayScene.qml")));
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

TEST_F(QuickPlayScreenshot, WaitingScreenThenTheLiveGameRoom)
{
    ASSERT_TRUE(load()) << view->errors().value(0).toString().toStdString();
    quickPlay().start();
    ASSERT_TRUE(pump([&] { return quickPlay().phase() == Phase::Connecting; })) << why();
    auto* status = view->rootObject()->findChild<QObject*>(QStringLiteral("status"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->property("text").toString(), quickPlay().status());
    shoot(QStringLiteral("app-quickplay-connecting.png"));

    ASSERT_TRUE(pump([&] {
        return quickPlay().phase() == Phase::Playing && client().hand().handCardCount() == 13
               && client().hand().animationFinished();
    }, 40000)) << why();
    shoot(QStringLiteral("app-quickplay-game-room.png"));
    EXPECT_TRUE(g_qmlWarnings.isEmpty()) << g_qmlWarnings.join('\n').toStdString();
}

} // namespace
