// The alert through the real QML window offscreen: two clicks on its button
// within one frame run one action, once the pop-up has gone; Enter accepts.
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

} // namespace
