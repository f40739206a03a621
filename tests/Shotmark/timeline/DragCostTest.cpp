#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/timeline/LaneGestures.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include "Platform/Clock.h"
#include "Platform/Scheduler.h"
#include "Platform/UndoManager.h"
#include "tests/support/AllocationTally.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Shotmark;
using Shotmark::Testing::AllocationTally;

namespace {

constexpr int subtitles = 20000;

// A window in miniature over 20,000 subtitles of two lines, a cut every ten seconds, snapping on: a
// project with its undo history and the lane's gestures, which hand a drag's changes to the project.
class DragCost : public ::testing::Test {
protected:
    DragCost() {
        std::vector<SubtitleEntry> entries;
        for (int i = 0; i < subtitles; ++i) {
            auto entry = SubtitleEntry::blank(i + 1, i * 3.0, i * 3.0 + 2.0);
            entry.lines = {"Réplique numéro " + std::to_string(i + 1), "et sa seconde ligne"};
            entries.push_back(std::move(entry));
        }
        project->setEntries(std::move(entries));
        coordinator.setProject(project);
        coordinator.setUndoManager(undoManager);
        layout.setDuration(subtitles * 3.0);
        layout.setViewWidth(1000);
        layout.setZoomLevel(layout.maxZoom());
        std::vector<double> cuts;
        for (int i = 0; i < subtitles * 3 / 10; ++i)
            cuts.push_back(i * 10.0 + 0.37);
        dragState.setSnapEnabled(true);
        dragState.setCutPoints(cuts);
    }

    void refresh() {
        LaneGestures::Inputs inputs;
        inputs.data = TimelineSnapshot().withEntries(project->sharedEntries());
        inputs.selectedIDs = selection;
        inputs.duration = layout.duration();
        gestures.setInputs(std::move(inputs));
    }
    // The point in the middle of subtitle `place`, scrolled into view.
    LanePoint pointOn(std::size_t place) {
        const auto& entry = project->entries()[place];
        layout.setScrollOffset(entry.timeStart * layout.pixelsPerSecond() - 100);
        return {(entry.timeStart + entry.timeEnd) / 2 * layout.pixelsPerSecond() - layout.scrollOffset(), 70};
    }
    LaneGestures::DragValue by(LanePoint from, double dx) const {
        return {from, {from.x + dx, from.y}, {dx, 0}};
    }

    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    UndoCoordinator coordinator{scheduler};
    TimelineDragState dragState{SnapHapticPerformer::silent(), defaults};
    TimelineLayoutState layout;
    LaneGestures gestures{layout, dragState, &coordinator,
                          LaneCallbacks{.onSeek = {},
                                        .onEntriesChanged =
                                            [this](const std::vector<SubtitleEntry>& changed) {
                                                project->replaceEntriesByID(changed);
                                            },
                                        .onSelectionChanged = {},
                                        .onMarqueeSelectionChanged = {},
                                        .cutActions = {},
                                        .entryActions = {},
                                        .loopActions = {}},
                          scheduler};
    std::set<Platform::Uuid> selection;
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
