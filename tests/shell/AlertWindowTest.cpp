// The alert through the real QML window offscreen: two clicks on its button
// within one frame run one action, once the pop-up has gone; Enter accepts.
#include "platform/QmlImports.h"
#include "platform/settings/MemorySettingsStore.h"
#include "shell/UIManager.h"
#include "tests/support/ManualFrames.h"
#include "tests/support/WindowDriver.h"

#include <QQmlEngine>
#include <QQuickView>
#include <gtest/gtest.h>

using namespace rummy;

namespace {

QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && context.category && QByteArray(context.category).startsWith("qml"))
        g_warnings << message;
    g_previous(type, context, message);
}

class AlertWindow : public ::testing::Test
{
protected:
    test::ManualFrames frames;
    MemorySettingsStore store;
    std::unique_ptr<UIManager> ui;
    std::unique_ptr<QQuickView> view;

    void SetUp() override
    {
        g_warnings.clear();
        g_previous = qInstallMessageHandler(recordWarnings);
        SettingsStore::setInstance(&store);
        ui = std::make_unique<UIManager>(frames.loop, nullptr);
        view = std::make_unique<QQuickView>();
        addQmlImportPaths(*view->engine());
        view->resize(800, 400);
        view->setInitialProperties({{"manager", QVariant::fromValue<QObject*>(ui.get())}});
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Rummy/Shell/Shell.qml")));
        view->show();
    }
    void TearDown() override
    {
        view.reset();
        ui.reset();
        SettingsStore::setInstance(nullptr);
        qInstallMessageHandler(g_previous);
    }
    void settle(double seconds)
    {
        frames.advance(seconds);
        QCoreApplication::processEvents();
    }
};

TEST_F(AlertWindow, TwoClicksWithinOneFrameRunOneAction)
{
    ASSERT_EQ(view->status(), QQuickView::Ready);
    int withdrawals = 0;
    ui->showConfirmation(QStringLiteral("Withdraw ₹500.00?"), [&] { ++withdrawals; });
    settle(0.5);
    ASSERT_TRUE(test::clickItem(view.get(), QStringLiteral("alertAccept"), 2));
    settle(0.3);
    EXPECT_EQ(withdrawals, 0) << "the action waits for the pop-up to go";
    // The button is still drawn while the pop-up shrinks: a third tap is ignored too.
    test::clickItem(view.get(), QStringLiteral("alertAccept"));
    settle(0.5);
    EXPECT_EQ(withdrawals, 1);
    EXPECT_FALSE(ui->isAlertShowing());
    EXPECT_FALSE(test::findItem(view.get(), QStringLiteral("alertPopUp")));
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();
}

TEST_F(AlertWindow, EnterAcceptsAndEscapeRejects)
{
    ASSERT_EQ(view->status(), QQuickView::Ready);
    QStringList ran;
    ui->showAlert(QStringLiteral("Leave the table?"), [&] { ran << "yes"; }, "Yes", [&] { ran << "no"; }, "No");
    settle(0.5);
    QTest::keyClick(view.get(), Qt::Key_Escape);
    settle(0.7);
    ui->showAlert(QStringLiteral("Again?"), [&] { ran << "yes"; }, "Yes", [&] { ran << "no"; }, "No");
    settle(0.5);
    QTest::keyClick(view.get(), Qt::Key_Return);
    settle(0.7);
    EXPECT_EQ(ran, (QStringList{"no", "yes"}));
}

} // namespace
