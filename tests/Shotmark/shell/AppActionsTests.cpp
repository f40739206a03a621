/*
 * Checks how menu items reach the focused window through an optional record of actions and flags.
 * Items name a member of the record, so an absent record or an empty action does nothing and an
 * absent flag counts as disabled. The second test covers who may withdraw a published record.
 */
#include "Shotmark/services/AppActions.h"
#include "Shotmark/shell/FocusedAppActions.h"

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

TEST(FocusedAppActions, OnlyTheWindowThatPublishedTakesItsRecordAway) {
    Shotmark::FocusedAppActions focused;
    int first = 0;
    int second = 0;
    AppActions record;
    record.hasEntries = true;
    // The addresses of the two ints serve as owner identities. Withdrawing with an address other
    // than the publisher's leaves the record in place, so one window cannot clear another's.
    focused.publish(&first, record);
    focused.withdraw(&second);
    ASSERT_TRUE(focused.current());
    EXPECT_TRUE(focused.current()->hasEntries);
    focused.withdraw(&first);
    EXPECT_FALSE(focused.current());
    EXPECT_EQ(focused.owner(), nullptr);
}
