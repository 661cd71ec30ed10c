/*
 * Checks the user interface services through their shared instance: a scoped recorder stands in
 * for the real one, keeps the alert on show and the calls made, and lets a test press its buttons.
 */
#include "tests/support/RecordingUiServices.h"

#include <gtest/gtest.h>

using namespace rummy;

TEST(RecordingUiServices, ConfirmationRunsOnlyTheChosenAction)
{
    ScopedRecordingUiServices ui;
    int yes = 0, no = 0;
    UiServices::instance()->showConfirmation("Sure?", [&] { ++yes; }, [&] { ++no; });
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->acceptTitle, "Yes");
    EXPECT_EQ(ui.alert->rejectTitle, "No");
    // The press must run just the reject callback and also close the alert.
    ui.pressReject();
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(ui.isAlertShowing());
}

TEST(UiServices, UsableBeforeTheShellSetsOne)
{
    // With no instance set, instance() still has to return a usable object.
    UiServices::setInstance(nullptr);
    ASSERT_NE(UiServices::instance(), nullptr);
    UiServices::instance()->showAlert("early"); // logged, never a crash
    EXPECT_FALSE(UiServices::instance()->isAlertShowing());
}

TEST(RecordingUiServices, AlertWithOnlyAMessageHasOkAndNoAction)
{
    ScopedRecordingUiServices ui;
    UiServices::instance()->showAlert("Bad");
    ASSERT_TRUE(ui.alert);
    EXPECT_EQ(ui.alert->acceptTitle, "Ok");
    EXPECT_FALSE(ui.alert->hasRejectButton());
    ui.pressAccept();
    EXPECT_EQ(ui.calls, QStringList({"alert Bad"}));
}
