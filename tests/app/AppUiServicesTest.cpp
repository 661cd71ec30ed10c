// The app's UI services: screens, the alert pop-up with its buttons and the
// loader, as the QML overlay sees them through properties and signals.
#include "app/AppUiServices.h"

#include <gtest/gtest.h>

using namespace rummy;

namespace {

// Counts the emissions of one signal.
struct Emissions
{
    int count = 0;
    template <class Signal>
    Emissions(AppUiServices& ui, Signal signal)
    {
        // The lambda holds this object's address and nothing disconnects it, so the counter must
        // not be moved, and `ui` must not emit once it is gone.
        QObject::connect(&ui, signal, [this] { ++count; });
    }
};

class AppUiServicesTest : public ::testing::Test
{
protected:
    // Built anew for each test and installed as the current UiServices before the test body
    // starts.
    AppUiServices ui;
    QStringList ran;
    UiServices::Action record(const QString& what)
    {
        // Appends instead of setting a flag, so a test sees which action ran, in what order and
        // how often.
        return [this, what] { ran << what; };
    }
};

TEST_F(AppUiServicesTest, InstallsItselfAndGivesTheOldServicesBack)
{
    // This is the fixture's `ui`. The inner object takes its place for the length of the block,
    // and its destructor must put it back.
    UiServices* before = UiServices::instance();
    {
        AppUiServices inner;
        EXPECT_EQ(UiServices::instance(), &inner);
    }
    EXPECT_EQ(UiServices::instance(), before);
    EXPECT_EQ(UiServices::instance(), &ui);
}

TEST_F(AppUiServicesTest, ScreensShowAndHideOnceEach)
{
    Emissions changed(ui, &AppUiServices::screensChanged);
    ui.showScreen(Screens::lobbyView);
    ui.showScreen(Screens::lobbyView);
    ui.showScreen(Screens::gameRoom);
    // Three calls but two signals: showing the lobby again changes nothing.
    EXPECT_EQ(changed.count, 2);
    // The game room is expected first although it was shown last.
    EXPECT_EQ(ui.shownScreens(), (QStringList{Screens::gameRoom, Screens::lobbyView}));
    ui.hideScreen(Screens::lobbyView);
    ui.hideScreen(Screens::loginView);
    // Only hiding the lobby counts, 2 + 1 = 3; the login view was not showing.
    EXPECT_EQ(changed.count, 3);
    EXPECT_TRUE(ui.isScreenShowing(Screens::gameRoom));
    EXPECT_FALSE(ui.isScreenShowing(Screens::lobbyView));
}

TEST_F(AppUiServicesTest, AlertButtonsAndTheirActions)
{
    struct Case
    {
        const char* name;
        bool twoButtons;
        bool pressAccept;
        QString acceptTitle, rejectTitle;
        QString expectAccept, expectReject;
        QStringList expectRan;
    };
    // An empty accept title falls back to "Ok". An empty reject title falls back to "Cancel" only
    // when there is a second button; with one button it stays empty.
    const Case cases[] = {
        {"plain ok", false, true, {}, {}, "Ok", "", {"accept"}},
        {"yes pressed", true, true, "Yes", "No", "Yes", "No", {"accept"}},
        {"no pressed", true, false, "Yes", "No", "Yes", "No", {"reject"}},
        {"reject without title", true, false, "Retry", {}, "Retry", "Cancel", {"reject"}},
    };
    for (const Case& c : cases) {
        ran.clear();
        // An empty reject action is what makes the pop-up a one-button alert.
        ui.showAlert(QStringLiteral("Message"), record("accept"), c.acceptTitle,
                     c.twoButtons ? record("reject") : UiServices::Action{}, c.rejectTitle);
        ASSERT_TRUE(ui.isAlertShowing()) << c.name;
        EXPECT_EQ(ui.acceptTitle(), c.expectAccept) << c.name;
        EXPECT_EQ(ui.rejectTitle(), c.expectReject) << c.name;
        EXPECT_EQ(ui.hasReject(), c.twoButtons) << c.name;
        c.pressAccept ? ui.accept() : ui.reject();
        EXPECT_FALSE(ui.isAlertShowing()) << c.name;
        EXPECT_EQ(ran, c.expectRan) << c.name;
    }
}

TEST_F(AppUiServicesTest, TheActionRunsAfterThePopUpClosedAndMayRaiseTheNextAlert)
{
    // Starts as true so the check below also fails if the action did not run at all.
    bool showingDuringAction = true;
    ui.showAlert(QStringLiteral("First"), [&] {
        showingDuringAction = ui.isAlertShowing();
        ui.showAlert(QStringLiteral("From the action"));
    }, {});
    ui.accept();
    EXPECT_FALSE(showingDuringAction);
    EXPECT_EQ(ui.alertMessage(), QStringLiteral("From the action"));
}

TEST_F(AppUiServicesTest, AlertsRaisedMeanwhileWaitTheirTurn)
{
    Emissions changed(ui, &AppUiServices::alertChanged);
    ui.showAlert(QStringLiteral("One"));
    ui.showConfirmation(QStringLiteral("Two?"), record("yes"), record("no"));
    EXPECT_EQ(ui.alertMessage(), QStringLiteral("One"));
    // The waiting alert sends no signal while the first one is still showing.
    EXPECT_EQ(changed.count, 1);
    ui.accept();
    EXPECT_EQ(ui.alertMessage(), QStringLiteral("Two?"));
    EXPECT_EQ(ui.acceptTitle(), QStringLiteral("Yes"));
    ui.closeAlert(); // as if rejected
    // The list still holds one "no" after the second closeAlert() below, so the reject action ran
    // once.
    EXPECT_EQ(ran, QStringList{"no"});
    EXPECT_FALSE(ui.isAlertShowing());
    ui.closeAlert(); // nothing showing: nothing happens
    EXPECT_EQ(ran, QStringList{"no"});
}

TEST_F(AppUiServicesTest, OneLoaderWhoseLaterCaptionWins)
{
    Emissions changed(ui, &AppUiServices::loaderChanged);
    ui.showLoader(QStringLiteral("Validating"));
    ui.showLoader(QStringLiteral("Connecting"));
    EXPECT_TRUE(ui.isLoaderShowing());
    EXPECT_EQ(ui.loaderCaption(), QStringLiteral("Connecting"));
    ui.hideLoader();
    ui.hideLoader();
    EXPECT_FALSE(ui.isLoaderShowing());
    EXPECT_TRUE(ui.loaderCaption().isEmpty());
    // Two captions and one hide make 3; the second hideLoader() finds nothing to hide and stays
    // silent.
    EXPECT_EQ(changed.count, 3);
}

} // namespace
