/*
 * Checks that showing find and replace twice keeps it open, where a toggle would close it, and
 * that hiding the bar leaves the replace row's own flag set for the next opening.
 */
#include "Shotmark/commands/FindBarCommands.h"
#include "Shotmark/list/FindReplaceState.h"

#include <gtest/gtest.h>

namespace Shotmark {
namespace {

TEST(FindBarCommands, ShowFindReplaceOnlyShowsAndTheToggleLeavesTheReplaceRow) {
    FindReplaceState state;
    FindBarCommands commands(state);
    commands.showFindReplace();
    commands.showFindReplace();
    EXPECT_TRUE(state.isVisible());
    EXPECT_TRUE(state.showReplace());
    commands.toggleFindBar();
    EXPECT_FALSE(state.isVisible());
    EXPECT_TRUE(state.showReplace());
    commands.toggleFindBar();
    EXPECT_TRUE(state.isVisible());
}

} // namespace
} // namespace Shotmark
