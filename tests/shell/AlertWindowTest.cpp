// The alert through the real QML window offscreen: two clicks on its button
// within one frame run one action, once the pop-up has gone; Enter accepts; the
// card is drawn at the stage's scale and is as tall as its message and buttons.
#include "ShellWindow.h"
#include "tests/support/WindowDriver.h"

using namespace rummy;

namespace {

class AlertWindow : public test::ShellWindow
{
protected:
    void SetUp() override { open(); }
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
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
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

// At a small window the alert is drawn at the stage's scale (kept where its small
// print stays at 10 px), not in window pixels; at any size it holds no empty band
// between the message and its buttons, and it fits the window.
TEST_F(AlertWindow, IsDrawnAtTheStagesScaleAndAsTallAsItsContent)
{
    ASSERT_EQ(view->status(), QQuickView::Ready);
    view->setResizeMode(QQuickView::SizeRootObjectToView); // as the app's window
    struct Shape { int w, h; double scale; };
    const Shape shapes[] = {{800, 400, 10.0 / 13}, {1280, 720, 1.0}, {2400, 1080, 1.5}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        view->resize(shape.w, shape.h);
        ui->showConfirmation(QStringLiteral("Are you sure, do you want to Create Private Table?"), [] {}, [] {});
        settle(0.6);
        QQuickItem* message = test::findItem(view.get(), QStringLiteral("alertMessage"));
        QQuickItem* accept = test::findItem(view.get(), QStringLiteral("alertAccept"));
        ASSERT_TRUE(message && accept);
        const QRectF text = message->mapRectToScene(QRectF(0, 0, message->width(), message->implicitHeight()));
        const QRectF button = accept->mapRectToScene(QRectF(0, 0, accept->width(), accept->height()));
        EXPECT_NEAR(button.height(), accept->height() * shape.scale, 1.0) << "the button is drawn at the stage's scale";
        const double gap = (button.top() - text.bottom()) / shape.scale;
        EXPECT_GE(gap, 8.0);
        EXPECT_LE(gap, 32.0) << "no dead band between the message and the buttons";
        const QRectF card = message->parentItem()->mapRectToScene(message->parentItem()->childrenRect());
        EXPECT_TRUE(QRectF(0, 0, shape.w, shape.h).contains(card)) << "the alert fits the window";
        ASSERT_TRUE(test::clickItem(view.get(), QStringLiteral("alertReject")));
        settle(0.8);
        EXPECT_FALSE(ui->isAlertShowing());
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join('\n').toStdString();
}

} // namespace
