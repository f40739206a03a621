/*
 * Turns what the timeline's controls, drags and clicks report into calls on the window's commands.
 * The toolbar-style actions are plain records of lambdas, and laneCallbacks joins them with the
 * seek, edit and selection handlers implemented below. Nothing is cached here: selection,
 * subtitles and settings are read from the window's context at the moment a callback runs. Both
 * selection handlers store the ids first and only then decide what the list should reveal.
 */
#include "Shotmark/timeline/TimelineCommands.h"

#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"

#include <algorithm>

namespace Shotmark {

TimelineCommands::TimelineCommands(WindowCommands& window, Platform::Scheduler& scheduler,
                                   TimelineSubtitleCommands::WindowHooks hooks)
    : window_(window), subtitles_(window.context, window.selection, scheduler, std::move(hooks)),
      speakers_(window.context, window.properties) {}

// The local references let the lambdas refer to the member and the window themselves rather than
// to this call's frame, so they stay valid after the return, but only while this object and the
// window live.
TimelineEntryActions TimelineCommands::entryActions() {
    auto& subtitles = subtitles_;
    auto& window = window_;
    return {
        .onToggleItalic = [&subtitles] { subtitles.toggleItalic(); },
        .onToggleDialog = [&subtitles] { subtitles.toggleDialog(); },
        .onToggleTopPosition = [&subtitles] { subtitles.toggleTopPosition(); },
        .onToggleLock = [&subtitles] { subtitles.toggleLock(); },
        .onMerge = [&window] { window.selection.mergeSelectedSubtitles(); },
        .onSplit = [&subtitles] { subtitles.splitSelectedEntry(); },
        .onDelete = [&window] { window.editing.deleteSubtitles(); },
        .onFixTiming = [&window] { window.timing.fixTiming(); },
        .onBlockDoubleClick = [&subtitles](Platform::Uuid id) { subtitles.openEntryForEditing(id); },
        .onCreateEntry = [&subtitles](double start, double end) { subtitles.createEntry(start, end); },
        .onSplitAtTime = [&subtitles](Platform::Uuid id,
                                      double time) { subtitles.splitEntryAtTime(id, time); },
    };
}

TimelineCutActions TimelineCommands::cutActions() {
    auto& window = window_;
    return {
        .onToggleCutSafety = [&window] { window.cuts.toggleCutSafety(); },
        .onPrevCutSafety = [&window] { window.issues.seekToPreviousCutSafetyIssue(); },
        .onNextCutSafety = [&window] { window.issues.seekToNextCutSafetyIssue(); },
        .onAddCutPoint = [&window](double time) { window.cuts.addCut(time); },
        .onRemoveCutPoint = [&window](double time) { window.cuts.removeCut(time); },
    };
}

TimelineLoopActions TimelineCommands::loopActions() {
    auto& loops = window_.loops;
    return {
        .onToggleLoop = [&loops] { loops.toggleLoop(); },
        .onSetLoopFromSelection = [&loops] { loops.setLoopFromSelection(); },
        .onClearLoop = [&loops] { loops.clearLoop(); },
        .onLoopChanged =
            [&loops](const FramewrightCore::LoopRegion& region) { loops.changeLoopRegion(region); },
        .onLoopCreated = [&loops](const FramewrightCore::LoopRegion& region) { loops.createLoop(region); },
        .onLoopEditEnded = [&loops] { loops.endLoopEdit(); },
    };
}

// Unlike the three action records, these handlers capture this, so the lane must not call them
// once the commands are gone.
LaneCallbacks TimelineCommands::laneCallbacks() {
    return {
        .onSeek = [this](double time) { seek(time); },
        .onEntriesChanged = [this](const std::vector<SubtitleEntry>& entries) { applyEntries(entries); },
        .onSelectionChanged = [this](const std::set<Platform::Uuid>& ids) { selectionChanged(ids); },
        .onMarqueeSelectionChanged =
            [this](const std::set<Platform::Uuid>& ids) { marqueeSelectionChanged(ids); },
        .cutActions = cutActions(),
        .entryActions = entryActions(),
        .loopActions = loopActions(),
    };
}

void TimelineCommands::seek(double time) {
    window_.navigation.seekAndReAnchor(time, seekResumeDelay, false);
}

void TimelineCommands::applyEntries(const std::vector<SubtitleEntry>& entries) {
    window_.context.project.replaceEntriesByID(entries);
}

void TimelineCommands::selectionChanged(const std::set<Platform::Uuid>& ids) {
    CommandContext& context = window_.context;
    context.state.setSelectedIDs(ids);
    // An empty or multiple selection stops here: the ids are stored, while the playhead, the list
    // position and the last clicked index stay as they were.
    if (ids.size() != 1) return;
    const Platform::Uuid id = *ids.begin();
    const auto index = context.project.indexOf(id);
    // An id the project does not hold remains selected but has no start to seek to and no row to
    // reveal.
    if (!index) return;
    if (context.seekOnSelect()) {
        context.player.seek(context.project.entries()[*index].timeStart);
        context.state.suppressTimelineFollow();
    }
    context.state.requestListScroll(id);
    context.state.setLastClickedIndex(static_cast<std::int64_t>(*index));
}

void TimelineCommands::marqueeSelectionChanged(const std::set<Platform::Uuid>& ids) {
    CommandContext& context = window_.context;
    context.state.setSelectedIDs(ids);
    const auto& entries = context.project.entries();
    // The search runs in project order because the set is sorted by id, which says nothing about
    // place. With entries A, B, C, D and a marquee over D and B, it stops at B and the last
    // clicked index becomes 1.
    const auto first = std::find_if(entries.begin(), entries.end(),
                                    [&](const SubtitleEntry& entry) { return ids.contains(entry.id); });
    // An empty marquee ends here: it has cleared the selection, and the list does not move.
    if (first == entries.end()) return;
    context.state.requestListScroll(first->id);
    context.state.setLastClickedIndex(static_cast<std::int64_t>(first - entries.begin()));
}

} // namespace Shotmark
