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
    ui.pressReject();
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(ui.isAlertShowing());
}
