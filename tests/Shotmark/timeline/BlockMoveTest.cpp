/*
 * Checks where blocks land when dragged, either alone, stopping at their neighbours, or in a
 * cascade that pushes the neighbours along. The requested shift is limited by neighbours, zero and
 * the media end, and may be adjusted by snapping or frame rounding. Both helpers work on live
 * entries and write the resulting times back to the fixture's list, so a second call in a test
 * starts from the first one's result. Expected times in frames use f, at 24 frames per second
 * unless a test sets another rate.
 */
#include "DragFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Shotmark;
using Shotmark::Testing::DragFixture;
using Shotmark::Testing::f;
using Shotmark::Testing::noMediaEnd;

namespace {

class BlockMoveTest : public DragFixture {
protected:
    // Takes places in the current list and a shift in seconds. The places are turned into IDs at
    // the call, so entries must be filled in first.
    void move(const std::vector<std::size_t>& dragged, double delta, double mediaEnd = noMediaEnd) {
        changeTimes([&](DragEntries& live) { state.moveBlocks(idsOf(dragged), live, delta, mediaEnd); });
    }
    void cascade(const std::vector<std::size_t>& dragged, double delta, double mediaEnd = noMediaEnd) {
        changeTimes(
            [&](DragEntries& live) { state.cascadeMoveBlocks(idsOf(dragged), live, delta, mediaEnd); });
    }
};

// The shift of -4 s asks for a start of 1.0. With the lock the block stops four frames after the
// neighbour's end, 48 + 4 = f(52); without it the two touch at 2.0. Row 200 blocks like row 0,
// while row 1 lets the block through.
TEST_F(BlockMoveTest, BlockStopsAtItsPreviousNeighbourOfTheSameRow) {
    struct Case {
        bool lock;
        std::uint8_t neighbourRow;
        double expectedStart;
    };
    for (const auto& [lock, neighbourRow, expectedStart] :
         {Case{true, 0, f(52)}, Case{false, 0, 2.0}, Case{true, 200, f(52)}, Case{true, 1, 1.0}}) {
        entries = {entry(1, 2, neighbourRow), entry(5, 6)};
        state.setAtaaLock(lock);
        move({1}, -4);
        EXPECT_DOUBLE_EQ(entries[1].timeStart, expectedStart) << lock << " row " << int(neighbourRow);
        EXPECT_DOUBLE_EQ(entries[1].timeEnd - entries[1].timeStart, 1.0);
    }
}

TEST_F(BlockMoveTest, DraggedSubtitlesDoNotHoldEachOther) {
    state.setAtaaLock(false);
    entries = {entry(1, 2), entry(2.5, 3.5), entry(6, 7)};
    // Both keep their distance of one second. If the first held the second, or the reverse, the
    // shift would be cut short.
    move({0, 1}, -0.5);
    EXPECT_EQ(times(0), (EntryTimes{0.5, 1.5}));
    EXPECT_EQ(times(1), (EntryTimes{2.0, 3.0}));
    // The second would go to 7, but the subtitle starting at 6 stops its end there, so it moves 3
    // s instead of 5.
    move({0, 1}, 5);
    EXPECT_EQ(times(1), (EntryTimes{5.0, 6.0})); // held by the next one only
}

TEST_F(BlockMoveTest, SubtitleTooCloseToItsNeighbourIsMovedAwayWhicheverWayItIsDragged) {
    // None of these shifts reaches the required gap: they ask for 1.55, 2.05 and 2.10, all before
    // f(52), about 2.167. Even a shift of zero therefore moves the subtitle.
    for (const double delta : {-0.5, 0.0, 0.05}) {
        entries = {entry(1, 2), entry(2.05, 3.05)};
        move({1}, delta);
        EXPECT_DOUBLE_EQ(entries[1].timeStart, f(52)) << delta;
    }
}

TEST_F(BlockMoveTest, NoSubtitleStartsBeforeZeroOrEndsAfterTheMediaEnd) {
    entries = {entry(5, 6)};
    // The block would start at -5. It is shifted as a whole, not trimmed, so its one second of
    // length survives here and at the media end.
    move({0}, -10);
    EXPECT_EQ(times(0), (EntryTimes{0, 1}));
    move({0}, 100, 20);
    EXPECT_EQ(times(0), (EntryTimes{19, 20}));
}

TEST_F(BlockMoveTest, SnapModeChoosesTheEdgeThatSnapsAndTheStartWins) {
    state.setAtaaLock(false);
    state.setSnapEnabled(true);
    using SnapMode = TimelineDragState::SnapMode;
    struct Case {
        SnapMode mode;
        std::vector<double> cuts;
        double expectedStart;
        double expectedSnap;
    };
    for (const auto& c :
         {Case{SnapMode::snapBoth, {2.0, 3.04}, 2.0, 2.0}, Case{SnapMode::snapIn, {2.0, 3.04}, 2.0, 2.0},
          Case{SnapMode::snapOut, {2.0, 3.04}, 2.04, 3.04}, Case{SnapMode::snapBoth, {3.04}, 2.04, 3.04},
          Case{SnapMode::snapIn, {3.04}, 2.03, -1}}) {
        entries = {entry(5, 6)};
        state.setSnapMode(c.mode);
        state.setCutPoints(c.cuts);
        // Leaves the block at 2.03 to 3.03 before snapping: its start is 0.03 s from the cut at
        // 2.0, its end 0.01 s from the one at 3.04. With both edges allowed the start wins
        // although the end is nearer. The -1 stands for no snap.
        move({0}, -2.97);
        EXPECT_NEAR(entries[0].timeStart, c.expectedStart, 1e-9) << static_cast<int>(c.mode);
        EXPECT_EQ(state.snappedTime().value_or(-1), c.expectedSnap);
        EXPECT_NEAR(state.visualDragTimes().at(entries[0].id).start, c.expectedStart, 1e-9);
    }
}

TEST_F(BlockMoveTest, WithoutCutPointsAMoveNeverSnapsEvenToOtherSubtitles) {
    state.setAtaaLock(false);
    state.setSnapEnabled(true);
    entries = {entry(1, 2), entry(5, 6)};
    state.beginPress(HitResult::body(entries[1].id), data(), {}, {0, 0});
    state.updateDrag({10, 0}, {10, 0}, noMediaEnd, 100);
    // Asks for a start of 2.05, within reach of the first subtitle's end at 2.0, yet nothing snaps
    // while there are no cut points.
    state.updateDrag({-295, 0}, {-295, 0}, noMediaEnd, 100);
    EXPECT_NEAR((*state.liveEntries())[1].timeStart, 2.05, 1e-9);

    state.setCutPoints({50.0}); // any cut point switches snapping on, to edges as well
    // The same distance again gives a new result because each update is worked out from the press
    // with the current cut points. The cut at 50 is itself far out of reach.
    state.updateDrag({-295, 0}, {-295, 0}, noMediaEnd, 100);
    EXPECT_DOUBLE_EQ((*state.liveEntries())[1].timeStart, 2.0);
    EXPECT_EQ(state.snappedTime(), 2.0);
}

TEST_F(BlockMoveTest, CascadePushesTheLeftChainToZeroKeepingTheGap) {
    entries = {entry(1, 2), entry(3, 4), entry(6, 7)};
    // The dragged block stops where the pushed ones still fit: 24 frames, a gap of 4, 24 frames
    // and another gap of 4 put its start at f(56).
    cascade({2}, -10);
    EXPECT_EQ(times(0), (EntryTimes{0, f(24)}));
    EXPECT_EQ(times(1), (EntryTimes{f(28), f(52)}));
    EXPECT_EQ(times(2), (EntryTimes{f(56), f(80)}));
    // The pushed subtitles are drawn at their list times; only the dragged one is smoothed.
    EXPECT_EQ(state.visualDragTimes().size(), 1u);

    state.setAtaaLock(false);
    entries = {entry(1, 2), entry(3, 4), entry(6, 7)};
    cascade({2}, -10);
    EXPECT_EQ(times(0), (EntryTimes{0, 1}));
    EXPECT_EQ(times(1), (EntryTimes{1, 2}));
    EXPECT_EQ(times(2), (EntryTimes{2, 3}));
}

TEST_F(BlockMoveTest, CascadeStopsAtALockedSubtitleOfTheSameRowOnly) {
    entries = {lockedEntry(1, 2), entry(3, 4), entry(6, 7)};
    // The locked subtitle takes the place of zero as the wall: the chain packs from its end, 48 +
    // 4 = f(52), and the dragged block follows at 76 + 4 = f(80).
    cascade({2}, -10);
    EXPECT_EQ(times(0), (EntryTimes{1, 2}));
    EXPECT_EQ(times(1), (EntryTimes{f(52), f(76)}));
    EXPECT_DOUBLE_EQ(entries[2].timeStart, f(80));

    // Now the locked subtitle is on another row, so the chain passes it and packs from zero.
    entries = {entry(1, 2, 1, true), entry(3, 4), entry(6, 7)};
    cascade({2}, -10);
    EXPECT_EQ(times(0), (EntryTimes{1, 2}));
    EXPECT_EQ(times(1), (EntryTimes{0, 1}));
    EXPECT_DOUBLE_EQ(entries[2].timeStart, f(28));
}

TEST_F(BlockMoveTest, CascadeWithoutTheLockStillPutsPushedSubtitlesOnWholeFrames) {
    state.setAtaaLock(false);
    entries = {entry(3.01, 4.02), entry(6, 7)};
    cascade({1}, -2.5);
    EXPECT_EQ(times(1), (EntryTimes{3.5, 4.5}));
    EXPECT_EQ(times(0), (EntryTimes{2.5, 3.5})); // 24.24 frames long becomes 24, no gap
}

TEST_F(BlockMoveTest, CascadeNeverPushesASubtitleBeforeZero) {
    // 24.5 frames long: its length rounds up to 25 frames, one more than the room left before 0.
    state.setAtaaLock(false);
    setFps(25);
    // The dragged block stops at 0.98, leaving exactly the pushed subtitle's own length. Rounded
    // to 25 frames it would need 1 s and start below zero, so it gets the 24 whole frames that
    // fit.
    entries = {entry(0.02, 1.0), entry(3, 4)};
    cascade({1}, -10);
    EXPECT_EQ(times(1), (EntryTimes{0.98, 1.98}));
    EXPECT_EQ(times(0), (EntryTimes{0, 24 / 25.0}));
}

TEST_F(BlockMoveTest, CascadePushesTheRightChainAgainstTheMediaEnd) {
    entries = {entry(1, 2), entry(3, 4), entry(5, 6)};
    // The chain packs backwards from the media end: the last subtitle ends at 10, or f(240), and
    // each earlier one ends four frames before the next one's start, at f(212) and f(184).
    cascade({0}, 20, 10);
    EXPECT_EQ(times(0), (EntryTimes{f(160), f(184)}));
    EXPECT_EQ(times(1), (EntryTimes{f(188), f(212)}));
    EXPECT_EQ(times(2), (EntryTimes{9, 10}));
}

TEST_F(BlockMoveTest, CascadeIsHeldByAnUnselectedSubtitleBetweenTheDraggedOnes) {
    entries = {entry(1, 2), entry(3, 4), entry(5, 6)};
    // One shift applies to both dragged blocks. The first can go 20 frames before its end is four
    // short of the middle subtitle at f(72), so the other also moves 20, from f(120) to f(140).
    cascade({0, 2}, 5);
    EXPECT_EQ(times(1), (EntryTimes{3, 4}));
    EXPECT_EQ(times(0), (EntryTimes{f(44), f(68)}));
    EXPECT_EQ(times(2), (EntryTimes{f(140), f(164)}));

    entries = {entry(1, 2), entry(3, 4), entry(5, 6)};
    // Leftwards the last block sets the limit: the middle one ends at f(96), so it stops at
    // f(100), and the first moves the same 20 frames to f(4).
    cascade({0, 2}, -5);
    EXPECT_EQ(times(1), (EntryTimes{3, 4}));
    EXPECT_EQ(times(0), (EntryTimes{f(4), f(28)}));
    EXPECT_EQ(times(2), (EntryTimes{f(100), f(124)}));
}

TEST_F(BlockMoveTest, NonPositiveFrameRateCountsAsOneFramePerSecond) {
    for (const double fps : {0.0, -25.0, std::numeric_limits<double>::quiet_NaN()}) {
        setFps(fps);
        entries = {entry(1.5, 3.7), entry(9, 12)};
        move({0}, 0.2);
        cascade({1}, -30);
        for (const auto& e : entries) {
            // Dividing by a rate of zero or NaN would spread infinite or NaN times through the
            // list. At one frame per second a whole frame is a whole second, hence the rounding
            // check on the starts.
            EXPECT_TRUE(std::isfinite(e.timeStart) && std::isfinite(e.timeEnd)) << fps;
            EXPECT_EQ(e.timeStart, std::round(e.timeStart)) << fps;
        }
    }
}

} // namespace
