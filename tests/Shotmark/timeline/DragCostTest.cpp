#include "MiniatureWindow.h"
#include "tests/support/AllocationTally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Shotmark;
using Shotmark::Testing::AllocationTally;
using Shotmark::Testing::MiniatureWindow;

namespace {

constexpr int subtitles = 20000;

// The lane's gestures over a project of 20,000 subtitles of two lines, a cut every ten seconds,
// snapping on.
class DragCost : public ::testing::Test, protected MiniatureWindow {
protected:
    DragCost() : MiniatureWindow(subtitles) {}
};

// A press, moves that catch and leave snap targets, and a release of one subtitle and of a selection
// of three each allocate a few blocks of a few kilobytes, not copies of the list, its edges or its
// index; the release records the moved subtitles, which undo puts back.
TEST_F(DragCost, PressMovesAndReleaseAllocateWhatTheyTouch) {
    const std::size_t middle = subtitles / 2 + 1;
    for (const std::size_t dragged : {1u, 3u}) {
        SCOPED_TRACE(dragged);
        selection.clear();
        if (dragged > 1)
            for (const std::size_t place : {middle - 1, middle, middle + 1})
                selection.insert(project->entries()[place].id);
        refresh();
        const auto before = project->entries();
        const LanePoint at = pointOn(middle);
        std::size_t most = 0;
        const auto step = [&](const auto& gesture) {
            AllocationTally tally;
            gesture();
            EXPECT_LE(tally.allocations(), 200u);
            most = std::max(most, tally.bytes());
        };
        step([&] { gestures.dragChanged(by(at, 0), {}); });
        for (const double dx : {10.0, 30.0, 60.0, -20.0, -60.0, 45.0})
            step([&] { gestures.dragChanged(by(at, dx), {}); });
        step([&] { gestures.dragEnded(by(at, 45), {}); });
        // The cut points sorted once for snapping weigh 48 KB; a copy of the list weighs megabytes.
        EXPECT_LE(most, 64u * 1024);

        EXPECT_GT(project->entries()[middle].timeStart, before[middle].timeStart);
        scheduler.advance(1);
        coordinator.undo();
        EXPECT_EQ(project->entries(), before);
        scheduler.advance(1);
    }
}

} // namespace
