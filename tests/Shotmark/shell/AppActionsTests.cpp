#include "Shotmark/shell/AppActions.h"

#include <gtest/gtest.h>

using Shotmark::AppActions;

TEST(AppActions, MenuItemsActOnlyThroughAFocusedRecord) {
    int added = 0;
    std::optional<AppActions> none;
    AppActions::run(none, &AppActions::addSubtitle);
    EXPECT_FALSE(AppActions::isEnabled(none, &AppActions::hasEntries));

    AppActions record;
    record.addSubtitle = [&] { ++added; };
    record.hasEntries = true;
    std::optional<AppActions> focused = record;
    AppActions::run(focused, &AppActions::addSubtitle);
    AppActions::run(focused, &AppActions::exportSRT); // not offered by this window: nothing happens
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(AppActions::isEnabled(focused, &AppActions::hasEntries));
    EXPECT_FALSE(AppActions::isEnabled(focused, &AppActions::hasVideo));
}
