/*
 * Checks the window state's defaults and the way it announces changes. Listeners collect what the
 * signals deliver while the setters run, and the tests then compare the collected values with the
 * stored state. Two policies show: setting an equal selection is silent, whereas repeating a
 * request is announced again.
 */
#include "Shotmark/commands/WindowState.h"

#include <gtest/gtest.h>

namespace Shotmark {
namespace {

using Field = WindowState::Field;

TEST(WindowState, SelectionChangeTellsThePreviousSelectionOnceAndOnlyWhenItDiffers) {
    WindowState state;
    const auto a = Platform::Uuid::random();
    const auto b = Platform::Uuid::random();
    std::vector<std::set<Platform::Uuid>> previous;
    int changes = 0;
    auto will = state.selectionWillChange().connect([&](const auto& ids) { previous.push_back(ids); });
    auto did = state.observe(Field::selectedIDs, [&] { ++changes; });

    state.setSelectedIDs({a});
    // An equal set is no change and reaches neither listener, so three calls give two
    // announcements: one with the empty set as the previous selection, one with {a}.
    state.setSelectedIDs({a});
    state.setSelectedIDs({a, b});

    EXPECT_EQ(changes, 2);
    ASSERT_EQ(previous.size(), 2u);
    EXPECT_TRUE(previous[0].empty());
    EXPECT_EQ(previous[1], std::set<Platform::Uuid>{a});
}

TEST(WindowState, RepeatedRequestsAreSeenThroughTheirGrowingTokens) {
    WindowState state;
    const auto id = Platform::Uuid::random();
    std::vector<Field> fields;
    auto connection = state.changed().connect([&](Field field) { fields.push_back(field); });

    state.requestListScroll(id);
    // The id is the same as before, so the token, now 2, is what tells this request from the
    // first.
    state.requestListScroll(id);
    state.requestTimelineScroll(4.0);
    state.requestTimelineScroll(4.0);
    state.anchorPlayhead(4.0, 100.0, 2);
    state.suppressTimelineFollow();
    state.requestSubtitleFocus(3, WindowState::firstLineField);

    EXPECT_EQ(state.listScrollRequest()->token, 2);
    EXPECT_EQ(state.listScrollRequest()->id, id);
    EXPECT_EQ(state.timelineScrollRequest(), (WindowState::TimelineScrollRequest{4.0, 2}));
    // The last number is the token, 1 for the first anchor; the others are the arguments as
    // passed.
    EXPECT_EQ(state.playheadAnchor(), (WindowState::PlayheadAnchor{4.0, 100.0, 2, 1}));
    EXPECT_EQ(state.timelineSuppressFollowToken(), 1);
    EXPECT_EQ(state.subtitleFocusRequest(), (WindowState::SubtitleFocusRequest{3, "L1"}));
    // Seven calls, seven announcements: the repeated scroll requests are not merged.
    EXPECT_EQ(fields.size(), 7u);
}

TEST(WindowState, StartsWithEverythingOffButTheNormsSwitch) {
    WindowState state;
    EXPECT_TRUE(state.selectedIDs().empty());
    EXPECT_EQ(state.issueNavFilter(), IssueNavFilter::all);
    EXPECT_EQ(state.timeOffset(), 0.0);
    EXPECT_TRUE(state.ataaLock());
    EXPECT_FALSE(state.isDropTarget());
    EXPECT_FALSE(state.listScrollRequest());
}

} // namespace
} // namespace Shotmark
