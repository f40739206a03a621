/*
 * Checks where a dragged start or end edge comes to rest: at neighbours, zero, the media end, the
 * shortest and longest durations, and snap targets. The first four tests run the resize engine
 * through changeTimes, which writes the new times back into `entries`. The last two make a press
 * and its moves and read the live list, because a caught edge stays held from one move to the
 * next.
 */
#include "DragFixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Shotmark;
using Shotmark::Testing::DragFixture;
using Shotmark::Testing::f;
using Shotmark::Testing::noMediaEnd;

namespace {

class EdgeResizeTest : public DragFixture {
protected:
    const SubtitleEntry& resized() const { return entries.back(); }
    // Resizes the last entry, while resizeRight resizes the first, so the neighbour that stops the
    // edge goes on the matching side in `entries`.
    void resizeLeft(double newIn) {
        const auto id = entries.back().id;
        changeTimes([&](DragEntries& live) { state.resizeLeft(id, live, newIn, noMediaEnd); });
    }
    void resizeRight(double newOut, double mediaEnd = noMediaEnd) {
        const auto id = entries.front().id;
        changeTimes([&](DragEntries& live) { state.resizeRight(id, live, newOut, mediaEnd); });
    }
};

TEST_F(EdgeResizeTest, StartStopsAtThePreviousSubtitleOfItsRowOrAtZero) {
    struct Case {
        bool lock;
        std::uint8_t previousRow;
        double newIn;
        double expectedStart;
    };
    // The previous end, 2.0, is frame 48: with the lock the start stops four frames of gap later,
    // at frame 52, and without it at 2.0 itself. In another row that subtitle stops nothing.
    for (const auto& c : {Case{true, 0, 0.5, f(52)}, Case{false, 0, 0.5, 2.0}, Case{true, 1, 0.5, 0.5},
                          Case{true, 1, -3, 0.0}, Case{false, 1, -3, 0.0}}) {
        state.setAtaaLock(c.lock);
        entries = {entry(1, 2, c.previousRow), entry(5, 7)};
        resizeLeft(c.newIn);
        EXPECT_DOUBLE_EQ(resized().timeStart, c.expectedStart) << c.lock << " " << c.newIn;
        EXPECT_DOUBLE_EQ(resized().timeEnd, 7.0);
        EXPECT_EQ(entries.front().timeEnd, 2.0); // neighbours are never pushed
    }
}

TEST_F(EdgeResizeTest, EdgesKeepTheMinimumDuration) {
    entries = {entry(5, 7)};
    // Sixteen frames at 24 fps are 0.667 s, so the start stops at 6.333 and, below, the end at
    // 5.667.
    resizeLeft(6.9);
    EXPECT_DOUBLE_EQ(resized().timeStart, 7.0 - f(16));
    entries = {entry(5, 7)};
    resizeRight(5.1);
    EXPECT_DOUBLE_EQ(resized().timeEnd, 5.0 + f(16));
    // A subtitle that already lasts its reading time keeps it.
    entries = {entry(5, 7)};
    entries[0].lines = {"Quinze lettres.", "Quinze lettres."};
    resizeRight(5.1);
    EXPECT_DOUBLE_EQ(resized().timeEnd, 7.0);
}

TEST_F(EdgeResizeTest, MaximumDurationHoldsOnlyWithTheLockAndAutoFit) {
    struct Case {
        bool lock;
        bool autoFit;
        double expectedStart;
        double expectedEnd;
    };
    // With both settings on, five seconds is the longest: 7 - 5 = 2 and 5 + 5 = 10.
    for (const auto& c : {Case{true, true, 2, 10}, Case{true, false, 0, 60}, Case{false, true, 0, 60}}) {
        state.setAtaaLock(c.lock);
        state.setAutoFit(c.autoFit);
        entries = {entry(5, 7)};
        resizeLeft(-10);
        EXPECT_DOUBLE_EQ(resized().timeStart, c.expectedStart);
        entries = {entry(5, 7)};
        resizeRight(100, 60);
        EXPECT_DOUBLE_EQ(resized().timeEnd, c.expectedEnd);
    }
}

TEST_F(EdgeResizeTest, EndWithNoLaterSubtitleInItsRowStopsAtTheMediaEndOrTheLastEnd) {
    // The later of the media end and the last end wins, whatever the row: 30 over 20, then 40 over
    // 30.
    for (const auto& [mediaEnd, expected] : {std::pair{20.0, 30.0}, std::pair{40.0, 40.0}}) {
        entries = {entry(5, 7), entry(6, 30, 1)};
        resizeRight(100, mediaEnd);
        EXPECT_DOUBLE_EQ(entries[0].timeEnd, expected);
    }
    entries = {entry(5, 7), entry(9, 10)};
    resizeRight(100, 60);
    EXPECT_DOUBLE_EQ(entries[0].timeEnd, 9.0 - f(4));
}

TEST_F(EdgeResizeTest, ResizedEdgeSticksToItsTargetUntilThePointerIsBeyondTheReleaseDistance) {
    state.setAtaaLock(false);
    state.setSnapEnabled(true);
    state.setCutPoints({8.0});
    entries = {entry(5, 7)};
    state.beginPress(HitResult::rightHandle(entries[0].id), data(), {}, {0, 0});
    const auto dragEndTo = [&](double out) {
        // The pointer's offset in points, at 100 points a second: an end at 7.95 is 95 points from
        // the press.
        state.updateDrag({(out - 7.0) * 100, 0}, {0, 0}, noMediaEnd, 100);
        return (*state.liveEntries())[0].timeEnd;
    };
    EXPECT_DOUBLE_EQ(dragEndTo(7.9), 7.9); // 0.1 s away: not caught
    EXPECT_DOUBLE_EQ(dragEndTo(7.95), 8.0);
    EXPECT_EQ(state.resizeSnapLock(), 8.0);
    EXPECT_DOUBLE_EQ(dragEndTo(8.1), 8.0);
    // Turning snapping off does not free an edge already held: it stays at 11 points from the cut
    // and leaves at 13.
    state.setSnapEnabled(false);
    EXPECT_DOUBLE_EQ(dragEndTo(7.89), 8.0);
    EXPECT_EQ(state.snappedTime(), 8.0);
    EXPECT_NEAR(dragEndTo(8.13), 8.13, 1e-9);
    EXPECT_FALSE(state.resizeSnapLock());
    EXPECT_FALSE(state.snappedTime());
    const double smoothEnd = dragEndTo(8.2);
    EXPECT_EQ(state.visualDragTimes().at(entries[0].id), (EntryTimes{5.0, smoothEnd}));
}

TEST_F(EdgeResizeTest, ResizeSnapsToOtherSubtitlesWithoutAnyCutPoint) {
    state.setAtaaLock(false);
    state.setSnapEnabled(true);
    entries = {entry(4, 9, 1), entry(5, 7)};
    state.beginPress(HitResult::rightHandle(entries[1].id), data(), {}, {0, 0});
    // 195 points put the end at 8.95, close enough to the other row's end at 9.0 to be caught.
    state.updateDrag({195, 0}, {0, 0}, noMediaEnd, 100);
    EXPECT_DOUBLE_EQ((*state.liveEntries())[1].timeEnd, 9.0);
    EXPECT_EQ(state.snappedTime(), 9.0);
}

} // namespace
