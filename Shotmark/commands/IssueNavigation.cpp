/*
 * Finds the subtitles with issues and moves the selection to the previous or next one. Norm issues
 * come from the validation caches, narrowed by the window's filter, while cut safety issues are
 * computed from the project's entries and cut points on each call. Both kinds end as a set of ids
 * passed to reveal(), which picks the nearest match from the selection and wraps around the list.
 */
#include "Shotmark/commands/IssueNavigation.h"

#include "Shotmark/commands/NavigationCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/norms/SortedCutPoints.h"
#include "Shotmark/windowmodel/ValidationCaches.h"

#include "Platform/Localizer.h"

namespace Shotmark {

namespace {

// Collects the ids whose cached level passes the test.
std::set<Platform::Uuid> keysWhere(const ValidationCaches::Levels& levels,
                                   const std::function<bool(ATAAIssue::Level)>& accept) {
    std::set<Platform::Uuid> ids;
    for (const auto& [id, level] : levels) {
        if (accept(level)) ids.insert(id);
    }
    return ids;
}

} // namespace

std::set<Platform::Uuid> IssueNavigation::allIssueIDs() const {
    std::set<Platform::Uuid> ids;
    for (const auto& [id, validation] : context_.validation.validations()) {
        if (!validation.issues().empty()) ids.insert(id);
    }
    return ids;
}

std::set<Platform::Uuid> IssueNavigation::filteredIssueIDs() const {
    const ValidationCaches& caches = context_.validation;
    // For timing and text, having an entry in the level cache is enough, whatever its level.
    const auto any = [](ATAAIssue::Level) { return true; };
    switch (context_.state.issueNavFilter()) {
    case IssueNavFilter::all:
        return allIssueIDs();
    case IssueNavFilter::errors:
        return keysWhere(caches.validationLevels(),
                         [](auto level) { return level == ATAAIssue::Level::error; });
    case IssueNavFilter::warnings:
        return keysWhere(caches.validationLevels(),
                         [](auto level) { return level == ATAAIssue::Level::warning; });
    case IssueNavFilter::timing:
        return keysWhere(caches.timingLevels(), any);
    case IssueNavFilter::text:
        return keysWhere(caches.textLevels(), any);
    }
    return {};
}

// Reads the tallies kept by the caches instead of building the id set, so the count costs no walk
// over the list.
std::int64_t IssueNavigation::filteredIssueCount() const {
    const ValidationCaches& caches = context_.validation;
    switch (context_.state.issueNavFilter()) {
    case IssueNavFilter::all:
        return caches.validationCounts().size();
    case IssueNavFilter::errors:
        return caches.validationCounts().count(ATAAIssue::Level::error);
    case IssueNavFilter::warnings:
        return caches.validationCounts().count(ATAAIssue::Level::warning);
    case IssueNavFilter::timing:
        return caches.timingCounts().size();
    case IssueNavFilter::text:
        return caches.textCounts().size();
    }
    return 0;
}

// Tells whether an edge lies too near a cut without being on it: further than the tolerance, yet
// closer than the safety distance. The start is always checked, the end only when the profile asks
// for it.
bool IssueNavigation::hasCutSafetyIssue(const SubtitleEntry& entry, const SortedCutPoints& cuts,
                                        const ATAAProfile& profile) {
    // With a tolerance of 2 frames and a safety distance of 3, no whole number of frames lies
    // strictly between them, so there is nothing to report.
    if (profile.cutSafetyFrames <= profile.cutToleranceFrames + 1) return false;
    // At 25 fps with a tolerance of 2 frames and a safety distance of 12, the bounds are 0.081 s
    // and 0.48 s. An edge 0.2 s from a cut is reported, while one exactly 2 frames (0.08 s) away
    // is not: the added millisecond keeps rounding from pushing it over the tolerance.
    const double lower = static_cast<double>(profile.cutToleranceFrames) / profile.fps + 0.001;
    const double upper = static_cast<double>(profile.cutSafetyFrames) / profile.fps;
    const auto unsafe = [&](double edge) {
        const auto distance = cuts.distanceToNearest(edge);
        // Both bounds are exclusive, and an edge for which no nearest cut is found has no issue.
        return distance && lower < *distance && *distance < upper;
    };
    return unsafe(entry.timeStart) || (profile.cutSafetyCheckOut && unsafe(entry.timeEnd));
}

// Without cut points there is nothing to measure against, so the check counts as off.
bool IssueNavigation::checksCutSafety() const {
    return context_.project.ataaProfile().cutSafetyEnabled && !context_.project.cutPoints().empty();
}

std::size_t IssueNavigation::countCutSafetyIssues() const {
    return cutSafetyIssueIDs().size();
}

std::set<Platform::Uuid> IssueNavigation::cutSafetyIssueIDs() const {
    std::set<Platform::Uuid> ids;
    if (!checksCutSafety()) return ids;
    // Built once for the whole pass and shared by all entries.
    const SortedCutPoints cuts(context_.project.cutPoints());
    const auto& profile = context_.project.ataaProfile();
    for (const SubtitleEntry& entry : context_.project.entries()) {
        if (hasCutSafetyIssue(entry, cuts, profile)) ids.insert(entry.id);
    }
    return ids;
}

// Selects the nearest listed subtitle before or after the first selected one, wrapping at the ends
// of the list. With no ids it posts the note for `emptyKey` and leaves the selection alone.
void IssueNavigation::reveal(const std::set<Platform::Uuid>& ids, Direction direction,
                             const std::string& emptyKey) {
    if (ids.empty()) {
        context_.notifier.post(Platform::Localizer::text(emptyKey));
        return;
    }
    const auto& entries = context_.project.entries();
    const std::size_t count = entries.size();
    const auto selected = context_.selectedIndices();
    const std::optional<std::size_t> anchor =
        selected.empty() ? std::nullopt : std::optional<std::size_t>(selected.front());
    // Visits the list from just past the anchor, then the whole list again from its end.
    std::vector<std::size_t> order;
    // With 5 entries and the anchor at 2 the order is 3, 4, then 0, 1, 2, 3, 4. The anchor itself
    // comes up in the second pass, so a lone issue there is revealed again. With nothing selected
    // the walk starts at 0.
    if (direction == Direction::forwards) {
        for (std::size_t i = anchor ? *anchor + 1 : 0; i < count; ++i)
            order.push_back(i);
        for (std::size_t i = 0; i < count; ++i)
            order.push_back(i);
    } else {
        // The test lowers `i` before the body runs, so the anchor is skipped and the unsigned
        // index stops at 0. From anchor 2 of 5 the order is 1, 0, then 4, 3, 2, 1, 0.
        for (std::size_t i = anchor ? *anchor : count; i-- > 0;)
            order.push_back(i);
        for (std::size_t i = count; i-- > 0;)
            order.push_back(i);
    }
    // The first match wins, so the repeated indices in `order` do no harm.
    for (std::size_t index : order) {
        if (ids.contains(entries[index].id)) {
            navigation_.selectAndRevealEntry(entries[index]);
            return;
        }
    }
}

void IssueNavigation::goToPreviousIssue() {
    reveal(filteredIssueIDs(), Direction::backwards, "notification.noIssuesFound");
}

void IssueNavigation::goToNextIssue() {
    reveal(filteredIssueIDs(), Direction::forwards, "notification.noIssuesFound");
}

void IssueNavigation::seekToPreviousCutSafetyIssue() {
    reveal(cutSafetyIssueIDs(), Direction::backwards, "notification.noCutSafetyIssues");
}

void IssueNavigation::seekToNextCutSafetyIssue() {
    reveal(cutSafetyIssueIDs(), Direction::forwards, "notification.noCutSafetyIssues");
}

} // namespace Shotmark
