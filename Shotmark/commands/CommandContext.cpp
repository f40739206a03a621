/*
 * Answers the questions that commands share about the selection, the time line and the norms
 * profile. Each answer is worked out afresh from the project, window state and settings, and
 * nothing is cached, so indices hold only until the list changes.
 */
#include "Shotmark/commands/CommandContext.h"

#include "Shotmark/document/ActiveEntryTracker.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/windowmodel/WindowSettings.h"

#include "FramewrightCore/TimecodeFormatter.h"

#include <algorithm>
#include <limits>

namespace Shotmark {

namespace {

// Leaves the walk to the selection, giving it both the list and a lookup by id. Places may arrive
// out of list order, so visitors must not rely on it.
template <class Visit> void forEachSelectedPlace(const CommandContext& context, Visit visit) {
    const SubtitleProject& project = context.project;
    context.state.selectedIDs().forEachPlaceIn(
        project.entries(), [&project](Platform::Uuid id) { return project.indexOf(id); }, visit);
}

} // namespace

std::vector<std::size_t> CommandContext::selectedIndices() const {
    std::vector<std::size_t> indices;
    forEachSelectedPlace(*this, [&indices](std::size_t place) { indices.push_back(place); });
    // Places looked up by id come in id order.
    if (!std::is_sorted(indices.begin(), indices.end())) std::sort(indices.begin(), indices.end());
    return indices;
}

std::optional<std::size_t> CommandContext::currentIndex() const {
    std::optional<std::size_t> first;
    forEachSelectedPlace(*this,
                         [&first](std::size_t place) { first = std::min(first.value_or(place), place); });
    if (first) return first;
    // The tracked subtitle may no longer be in the project, in which case the lookup gives none.
    if (const auto& active = activeTracker.id()) return project.indexOf(*active);
    return std::nullopt;
}

double CommandContext::effectiveDuration() const {
    const double media = std::max(player.duration(), 0.0);
    const auto& entries = project.entries();
    // An empty list counts as 10 s. Media of 60 s with a last end of 55 s gives 65 s; media of 90
    // s would give 90 s.
    const double lastEnd = entries.empty() ? 10.0 : entries.back().timeEnd + 10.0;
    const double duration = std::max(media, lastEnd);
    return duration > 0 ? duration : std::numeric_limits<double>::infinity();
}

double CommandContext::fps() const {
    // The floor also keeps the divisions below from dividing by zero.
    return std::max(project.ataaProfile().fps, 1.0);
}

double CommandContext::minimumGap() const {
    // Two frames at 25 fps make 0.08 s.
    return static_cast<double>(project.ataaProfile().minGapFrames) / fps();
}

double CommandContext::minimumDuration() const {
    return static_cast<double>(project.ataaProfile().minDurationFrames) / fps();
}

std::string CommandContext::frameTimecode(double seconds) const {
    return FramewrightCore::TimecodeFormatter::frameTimecode(seconds, project.ataaProfile().fps);
}

// index must lie within entries, as it is not checked here. The first and last subtitles get a
// null neighbour on their open side.
ATAAValidation CommandContext::validateInList(const std::vector<SubtitleEntry>& entries,
                                              std::size_t index) const {
    const auto& profile = project.ataaProfile();
    const SubtitleEntry* previous = index > 0 ? &entries[index - 1] : nullptr;
    const SubtitleEntry* next = index + 1 < entries.size() ? &entries[index + 1] : nullptr;
    return ATAAValidation::validateEntry(entries[index], previous, next, profile, profile.smeExtendedEnabled,
                                         project.isFreeBurnMode(), std::nullopt, SortedCutPoints{});
}

bool CommandContext::autoFitEnabled() const {
    return settings.flag(WindowSettings::Flag::autoFit);
}

bool CommandContext::seekOnSelect() const {
    return settings.flag(WindowSettings::Flag::seekOnSelect);
}

} // namespace Shotmark
