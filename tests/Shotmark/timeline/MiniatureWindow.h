#pragma once

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/timeline/LaneGestures.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/Scheduler.h"
#include "Platform/UndoManager.h"

#include "tests/support/TempDir.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Shotmark::Testing {

// `count` subtitles of two lines, one every three seconds lasting two, one in ten placed at the top.
inline std::vector<SubtitleEntry> filmEntries(int count) {
    std::vector<SubtitleEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto entry = SubtitleEntry::blank(i + 1, i * 3.0, i * 3.0 + 2.0);
        entry.lines = {"Réplique numéro " + std::to_string(i + 1), "et sa seconde ligne"};
        entry.verticalPosition = i % 10 == 0 ? 8 : 0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A cut every ten seconds, three for every ten subtitles of the film.
inline std::vector<double> filmCuts(int subtitles) {
    std::vector<double> times;
    for (int i = 0; i < subtitles * 3 / 10; ++i)
        times.push_back(i * 10.0 + 0.37);
    return times;
}

// A window in miniature over the film of `count` subtitles, headless: a project with its undo
// history, the lane's layout at its closest zoom, snapping on to the film's cuts, and the lane's
// gestures, which hand a drag's changes to the project. Its settings live in a folder of its own. The
// drag tests and the drag benchmark press, move and let go through it.
struct MiniatureWindow {
    explicit MiniatureWindow(int count) : MiniatureWindow(filmEntries(count), count * 3.0) {
        dragState.setCutPoints(filmCuts(count));
    }
    // The same over `entries`, lasting `duration` seconds, without cuts.
    MiniatureWindow(std::vector<SubtitleEntry> entries, double duration) {
        project->setEntries(std::move(entries));
        coordinator.setProject(project);
        coordinator.setUndoManager(undoManager);
        layout.setDuration(duration);
        layout.setViewWidth(1000);
        layout.setZoomLevel(layout.maxZoom());
        dragState.setSnapEnabled(true);
    }
    MiniatureWindow(const MiniatureWindow&) = delete;
    MiniatureWindow& operator=(const MiniatureWindow&) = delete;

    // The lane takes the project's list and the selection, as the window hands them over.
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
    static LaneGestures::DragValue by(LanePoint from, double dx) {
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

} // namespace Shotmark::Testing
