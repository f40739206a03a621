/*
 * Drives one TimelineDragState through whole gestures and checks what each stage leaves behind. A
 * gesture is beginPress with what was hit, then updateDrag with the pointer's distance from the
 * press, then endDrag, which hands back either a clicked ID or the changed subtitles. In between,
 * the tests read the phase, the live copy of the entries and the list of moved places. State,
 * entries and haptics come from the fixture, so a test that alters entries does it before the
 * press that reads them.
 */
#include "DragFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

using namespace Shotmark;
using Shotmark::Testing::DragFixture;
using Shotmark::Testing::f;
using Shotmark::Testing::noMediaEnd;

namespace {

// A drag of 50 points is therefore 0.5 s; divide the distances below by 100 to get seconds.
constexpr double pixelsPerSecond = 100.0;

class BlockDragTest : public DragFixture {
protected:
    const LanePoint press{100, 50};
    // One-second subtitles three seconds apart, so short drags meet no neighbour and a long one
    // can reach several.
    void SetUp() override { entries = {entry(1, 2), entry(5, 6), entry(9, 10), entry(13, 14)}; }

    Platform::Uuid id(std::size_t i) const { return entries[i].id; }
    // Reads entries as they stand now, so locks and times must be set before this call.
    void pressBody(std::size_t i, const TimelineDragState::IDs& selection = {}) {
        state.beginPress(HitResult::body(id(i)), data(), selection, press);
    }
    // Both distances are totals from the press, not steps from the previous call: dragTo(50) then
    // dragTo(-50) ends 0.5 s before the original time.
    void dragTo(double dx, double dy = 0) {
        state.updateDrag({dx, dy}, {press.x + dx, press.y + dy}, noMediaEnd, pixelsPerSecond);
    }
};

// The limit holds for each axis separately and includes 3 itself: (3, -3) is about 4.24 points
// away in a straight line and still counts as a click.
TEST_F(BlockDragTest, PointerWithinThreePointsIsAClick) {
    pressBody(0);
    dragTo(3, -3);
    EXPECT_TRUE(state.phase().is<DragPhase::Pressing>());
    const auto result = state.endDrag();
    EXPECT_EQ(result.pressedID, id(0));
    EXPECT_FALSE(result.changes);
}

TEST_F(BlockDragTest, FirstUpdatePastTheThresholdStartsTheMoveAndTheNextMoves) {
    pressBody(0);
    // Vertical travel alone passes the threshold. This update changes the phase but no times,
    // which is why the live list still equals the entries.
    dragTo(0, 3.5);
    ASSERT_TRUE(state.phase().is<DragPhase::MovingBlock>());
    EXPECT_EQ(listOf(*state.liveEntries()), entries);

    dragTo(50);
    EXPECT_DOUBLE_EQ((*state.liveEntries())[0].timeStart, 1.5);
    dragTo(-50); // recomputed from the press, not added to the last update
    EXPECT_DOUBLE_EQ((*state.liveEntries())[0].timeStart, 0.5);

    // Ending the drag reports the change and also empties the state, so the live entries, drag IDs
    // and visual times are gone afterwards.
    const auto result = state.endDrag();
    ASSERT_TRUE(result.changes);
    EXPECT_FALSE(result.pressedID);
    // Only the moved subtitle, as it was and as it is.
    ASSERT_EQ(result.changes->after.size(), 1u);
    EXPECT_EQ(result.changes->before, (std::vector{entries[0]}));
    EXPECT_DOUBLE_EQ(result.changes->after[0].timeEnd, 1.5);
    EXPECT_EQ(result.changes->after[0].id, id(0));
    EXPECT_TRUE(state.phase().is<DragPhase::Idle>());
    EXPECT_FALSE(state.liveEntries());
    EXPECT_TRUE(state.dragIDs().empty());
    EXPECT_TRUE(state.visualDragTimes().empty());
}

// A press inside the selection drags the whole selection except its locked subtitles; a press
// outside it drags the pressed subtitle alone. With 1, 2 and 3 selected and 2 locked, pressing 1
// or 3 drags both of those, and pressing 0 drags just 0.
TEST_F(BlockDragTest, PressChoosesTheDraggedSubtitlesFromTheSelection) {
    entries[2].isCascadeLocked = true;
    const TimelineDragState::IDs selection{id(1), id(2), id(3)};
    struct Case {
        std::size_t pressed;
        TimelineDragState::IDs dragged;
    };
    for (const auto& [pressed, dragged] :
         {Case{0, {id(0)}}, Case{1, {id(1), id(3)}}, Case{3, {id(1), id(3)}}}) {
        pressBody(pressed, selection);
        EXPECT_EQ(state.dragIDs(), dragged) << pressed;
        state.endDrag();
    }
    pressBody(1, selection);
    // Indices and origin times are parallel lists: place 1 goes with 5 to 6, place 3 with 13 to
    // 14.
    EXPECT_EQ(state.dragIndices(), (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(state.dragOriginTimes(), (std::vector<EntryTimes>{{5, 6}, {13, 14}}));
}

TEST_F(BlockDragTest, LockedBlockCanBeDraggedButNothingMoves) {
    entries[1].isCascadeLocked = true;
    pressBody(1);
    dragTo(10);
    dragTo(400);
    const auto result = state.endDrag();
    // Changes are present but empty: a drag did take place, unlike a click, which yields no
    // changes at all.
    ASSERT_TRUE(result.changes);
    EXPECT_TRUE(result.changes->after.empty());
}

TEST_F(BlockDragTest, HandleOfLockedSubtitleOrEmptyLaneStartsNothing) {
    entries[1].isCascadeLocked = true;
    for (const auto& hit :
         {HitResult::leftHandle(id(1)), HitResult::rightHandle(id(1)), HitResult::empty()}) {
        state.beginPress(hit, data(), {}, press);
        EXPECT_TRUE(state.phase().is<DragPhase::Idle>());
        // With no gesture begun, updates and the release must be harmless, and the release reports
        // neither a click nor a change.
        dragTo(100);
        const auto result = state.endDrag();
        EXPECT_FALSE(result.changes);
        EXPECT_FALSE(result.pressedID);
    }
}

TEST_F(BlockDragTest, HandlePressResizesAtOnceFromTheEdgeAtThePress) {
    state.beginPress(HitResult::rightHandle(id(0)), data(), {}, press);
    // A handle has no click threshold: the resize phase begins with the press and stores the
    // edge's time, here 2.0. The first update already counts, so 100 points take the end to 3.0.
    ASSERT_EQ(state.phase(), DragPhase(DragPhase::ResizingRight{id(0), 2.0}));
    dragTo(100);
    EXPECT_DOUBLE_EQ((*state.liveEntries())[0].timeEnd, 3.0);
    EXPECT_DOUBLE_EQ((*state.liveEntries())[1].timeStart, 5.0);

    // An ID missing from the list still enters the resize phase, with 0.0 as its edge, but has no
    // place in the list, so updates leave every entry alone.
    const auto unknown = Platform::Uuid::random();
    state.beginPress(HitResult::leftHandle(unknown), data(), {}, press);
    EXPECT_EQ(state.phase(), DragPhase(DragPhase::ResizingLeft{unknown, 0.0}));
    EXPECT_TRUE(state.dragIndices().empty());
    dragTo(100);
    EXPECT_EQ(listOf(*state.liveEntries()), entries);
}

TEST_F(BlockDragTest, AnEdgePressedAndNotMovedChangesNothing) {
    // Shorter than the minimum duration and close behind its neighbour: both edges' limits cross.
    entries = {entry(1, 2), entry(2.1, 2.102), entry(9, 10)};
    for (const HitResult hit : {HitResult::leftHandle(id(1)), HitResult::rightHandle(id(1))}) {
        state.beginPress(hit, data(), {}, press);
        dragTo(0);
        EXPECT_EQ(listOf(*state.liveEntries()), entries);
        // Going 0.4 s out and back must restore the exact original times, even though the subtitle
        // already breaks the limits that the drag applies.
        dragTo(40);
        dragTo(0);
        EXPECT_EQ(listOf(*state.liveEntries()), entries);
        const auto result = state.endDrag();
        ASSERT_TRUE(result.changes);
        EXPECT_TRUE(result.changes->after.empty());
    }
}

TEST_F(BlockDragTest, OneTapPerNewSnapTarget) {
    state.setSnapEnabled(true);
    state.setCutPoints({4.0});
    pressBody(0);
    // Uses up the update that merely starts the move; the ones after it can snap.
    dragTo(10);
    // The unsnapped end runs from 3.93 to 3.975, so ten updates find the same target and give one
    // tap.
    for (int i = 0; i < 10; ++i)
        dragTo(193 + 0.5 * i); // the end lands within 0.08 s of the cut at 4.0 every time
    EXPECT_EQ(state.snappedTime(), 4.0);
    EXPECT_EQ(haptics.taps.size(), 1u);

    // The end is now at 3.0, which clears the snapped time. Coming back to the same cut then
    // counts as a new target and taps again.
    dragTo(100); // off the cut
    EXPECT_FALSE(state.snappedTime());
    dragTo(197);
    EXPECT_EQ(haptics.taps.size(), 2u);
    EXPECT_EQ(haptics.taps.front(), HapticPattern::alignment);
}

// Each update starts again from the press at the places the last one moved, pushed ones included,
// and names the places it moves: those alone are restored, compared and drawn anew.
TEST_F(BlockDragTest, AnUpdateRestoresAndNamesOnlyThePlacesItMoves) {
    // Without the lock pushed subtitles touch. A 9 s cascade gives 10 to 11, 11 to 12 and 12 to
    // 13, which stops short of the fourth subtitle at 13.
    state.setAtaaLock(false);
    using Places = std::vector<std::size_t>;
    struct Case {
        bool cascade;
        std::optional<HitResult> handle;
        Places far;
    };
    for (const auto& [cascade, handle, far] :
         {Case{false, {}, {0}}, Case{true, {}, {0, 1, 2}}, Case{false, HitResult::rightHandle(id(0)), {0}}}) {
        state.setCascadeMode(cascade);
        if (handle)
            state.beginPress(*handle, data(), {}, press);
        else
            pressBody(0);
        dragTo(10);
        dragTo(900);
        EXPECT_EQ(state.movedPlaces(), far) << cascade;
        // Back to 1 s from the press, where the cascade no longer reaches places 1 and 2: they
        // must return to their original times and leave the moved list.
        dragTo(100);
        auto expected = entries;
        expected[0].timeEnd = 3;
        if (!handle) expected[0].timeStart = 2;
        EXPECT_EQ(listOf(*state.liveEntries()), expected) << cascade;
        EXPECT_EQ(state.movedPlaces(), Places{0}) << cascade;
        state.endDrag();
        EXPECT_TRUE(state.movedPlaces().empty());
    }
}

} // namespace
