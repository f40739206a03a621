/*
 * Moves the selection and the playhead through the subtitles and asks the list and timeline to
 * follow. With seek on select and media loaded, the neighbour is found from the playhead's time;
 * otherwise it is counted from the first selected index. The lookups by time rely on the entries
 * being sorted by start. Revealing a subtitle selects it, seeks, requests the scrolls and finally
 * posts a note about its issues.
 */
#include "Shotmark/commands/NavigationCommands.h"

#include "Shotmark/document/SubtitleProject.h"

#include <algorithm>

namespace Shotmark {

namespace {

// The last subtitle that starts at or before the time; 0 when there is none.
std::size_t entryIndexAtTime(const std::vector<SubtitleEntry>& entries, double time) {
    // For starts 1, 4 and 9 and time 5, upper_bound stops at 9 and the entry before it, 4, is the
    // answer. An empty list also gives 0, so callers must rule that out before indexing.
    const auto after =
        std::upper_bound(entries.begin(), entries.end(), time,
                         [](double t, const SubtitleEntry& entry) { return t < entry.timeStart; });
    if (after == entries.begin()) return 0;
    return static_cast<std::size_t>(after - entries.begin()) - 1;
}

} // namespace

void NavigationCommands::scrollListToSelection(Platform::Uuid id) {
    context_.state.requestListScroll(id);
}

void NavigationCommands::seekAndReAnchor(double time, double resumeDelay, bool requestTimelineScroll) {
    // Only a running player needs the resume delay and a new playhead anchor; when paused, a plain
    // seek is enough and `resumeDelay` is unused.
    if (context_.player.isPlaying()) {
        context_.player.seekWithResume(time, resumeDelay);
        context_.state.anchorPlayhead(time, context_.clock.now(), 2);
        const auto& entries = context_.project.entries();
        // A list that follows playback gets no extra scroll request. Otherwise it is sent to the
        // subtitle at the new time, which may differ from the selected one.
        if (!context_.state.listFollowsPlayback() && !entries.empty())
            scrollListToSelection(entries[entryIndexAtTime(entries, time)].id);
    } else {
        context_.player.seek(time);
    }
    if (requestTimelineScroll) context_.state.requestTimelineScroll(time);
}

void NavigationCommands::selectAndRevealEntry(const SubtitleEntry& revealed) {
    // A copy: observers of the selection may change the list the argument lives in.
    const SubtitleEntry entry = revealed;
    WindowState& state = context_.state;
    // Observers must see a change even when this subtitle alone was selected already.
    if (state.selectedIDs() == std::set<Platform::Uuid>{entry.id}) state.setSelectedIDs({});
    state.setSelectedIDs({entry.id});
    state.suppressTimelineFollow();
    const double duration = context_.player.duration();
    // A start of 95 s in 90 s of media seeks to 90. A duration of zero sets no limit.
    const double target = duration > 0 ? std::min(entry.timeStart, duration) : entry.timeStart;
    seekAndReAnchor(target, revealResumeDelay, true);
    scrollListToSelection(entry.id);
    // The call above already requested a scroll to the clamped time; this one names the real
    // start, which differs when the subtitle begins after the media ends.
    state.requestTimelineScroll(entry.timeStart);
    // Looked up again because observers have run since the selection changed. If the entry is
    // gone, no index is stored and no note posted.
    const auto index = context_.project.indexOf(entry.id);
    if (!index) return;
    state.setLastClickedIndex(static_cast<std::int64_t>(*index));
    postIssueSummary(context_.project.entries()[*index], *index);
}

// Validated without media duration or cuts, and with the findings the user suppressed: the note
// tells what the subtitle itself has.
void NavigationCommands::postIssueSummary(const SubtitleEntry& entry, std::size_t index) {
    const auto validation = context_.validateInList(context_.project.entries(), index);
    // Errors come before warnings, so front() is the first error if there is one, and the title
    // matches the kind of the note.
    auto considered = validation.errors();
    const auto warnings = validation.warnings();
    considered.insert(considered.end(), warnings.begin(), warnings.end());
    if (considered.empty()) return;
    const std::string title = "#" + std::to_string(entry.position) + " \u2014 " + considered.front().message;
    context_.notifier.post(title, std::nullopt,
                           validation.errorCount() > 0 ? AppNote::Kind::error : AppNote::Kind::warning);
}

void NavigationCommands::selectedIndexStep(const SubtitleEntry& stepped) {
    const SubtitleEntry entry = stepped;
    if (context_.seekOnSelect()) {
        selectAndRevealEntry(entry);
        return;
    }
    // Without seeking, the playhead and the last clicked index stay as they are and no issue note
    // is posted.
    context_.state.setSelectedIDs({entry.id});
    scrollListToSelection(entry.id);
}

std::optional<std::size_t> NavigationCommands::firstSelectedIndex() const {
    const auto selected = context_.selectedIndices();
    if (selected.empty()) return std::nullopt;
    return selected.front();
}

bool NavigationCommands::navigatesByPlayhead() const {
    // Without media the playhead offers no position to step from, so the selection drives the
    // stepping even with seek on select.
    return context_.seekOnSelect() && context_.player.duration() > 0;
}

void NavigationCommands::goToPreviousSubtitle() {
    const auto& entries = context_.project.entries();
    if (navigatesByPlayhead()) {
        const double t = context_.player.effectiveTime();
        for (const SubtitleEntry& entry : entries) {
            if (entry.timeStart <= t && t < entry.timeEnd) {
                if (t - entry.timeStart > 0.3) {
                    selectAndRevealEntry(entry);
                    return;
                }
                break;
            }
        }
        // Searches backwards for the latest start more than 0.1 s before the playhead. With starts
        // 6 and 10, a playhead at 10.05 leads to 6, so a playhead resting on a start does not find
        // the same subtitle again; at 10.2 it leads to 10. When no start is early enough, nothing
        // changes.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->timeStart < t - 0.1) {
                selectAndRevealEntry(*entry);
                return;
            }
        }
        return;
    }
    const auto index = firstSelectedIndex();
    // With nothing selected, stepping in either direction begins at the first subtitle.
    if (!index) {
        if (!entries.empty()) selectedIndexStep(entries.front());
        return;
    }
    if (*index == 0) return;
    selectedIndexStep(entries[*index - 1]);
}

void NavigationCommands::goToNextSubtitle() {
    const auto& entries = context_.project.entries();
    if (navigatesByPlayhead()) {
        const double t = context_.player.effectiveTime();
        const auto found = std::find_if(entries.begin(), entries.end(), [t](const SubtitleEntry& entry) {
            // The margin skips a subtitle the playhead has practically reached: at 9.95 a start of
            // 10 is passed over and one of 14 is taken.
            return entry.timeStart > t + 0.1;
        });
        if (found != entries.end()) selectAndRevealEntry(*found);
        return;
    }
    const auto index = firstSelectedIndex();
    if (!index) {
        if (!entries.empty()) selectedIndexStep(entries.front());
        return;
    }
    // The last subtitle is the end of the walk; it does not wrap to the first.
    if (*index + 1 >= entries.size()) return;
    selectedIndexStep(entries[*index + 1]);
}

} // namespace Shotmark
