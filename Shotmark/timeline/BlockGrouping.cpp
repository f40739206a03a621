/*
 * Judges a subtitle against the profile from its current times and the entries around it, and
 * tells whether a subtitle is next to a selected one. liveValidationLevel tries its rules from the
 * gravest down and returns the first that is broken: duration, gaps to neighbours, reading speed,
 * then an edge in danger. Only subtitles of the same placement, top or not, are measured against
 * each other.
 */
#include "Shotmark/timeline/BlockGrouping.h"

#include "Shotmark/timeline/TimelineFrameRate.h"
#include "Shotmark/timeline/TimelineRow.h"

#include "Platform/Text.h"

namespace Shotmark::BlockGrouping {

namespace {

// Half a millisecond of tolerance, so that rounding in times and frame lengths does not flag a
// subtitle lying exactly on a limit.
constexpr double slack = 0.0005;

bool sameGroup(const SubtitleEntry& a, const SubtitleEntry& b) {
    return a.isTopPlaced() == b.isTopPlaced();
}

// Lines after the second do not count towards the reading speed.
std::size_t countOfFirstTwoLines(const SubtitleEntry& entry) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < entry.lines.size() && i < 2; ++i)
        count += Platform::Text::graphemeCount(entry.lines[i]);
    return count;
}

bool isTooShortOrLong(double duration, const ATAAProfile& profile) {
    const double minimum =
        static_cast<double>(profile.minDurationFrames) * TimelineFrameRate::frameDuration(profile.fps);
    // Zero needs its own test: with a minimum of 0 frames the slack would let it through. For a
    // minimum of 0.8 s, 0.7996 passes and 0.799 fails.
    return duration <= 0 || duration < minimum - slack || duration > profile.maxDuration + slack;
}

bool isGapTooShort(double gap, const ATAAProfile& profile) {
    const double minimum =
        static_cast<double>(profile.minGapFrames) * TimelineFrameRate::frameDuration(profile.fps);
    // Overlaps give a negative gap. For a minimum of 0.08 s, 0.0796 passes and 0.079 is too short.
    return gap < -slack || gap < minimum - slack;
}

// `entry` is passed apart from the list, and only its neighbours are read from `live`. The bounds
// tests cover the first and last entries and an index past the end.
bool crowdsNeighbour(const SubtitleEntry& entry, std::size_t index, const TimelineEntries& live,
                     const ATAAProfile& profile) {
    if (index > 0 && index - 1 < live.size()) {
        const SubtitleEntry& previous = live[index - 1];
        if (sameGroup(previous, entry) && isGapTooShort(entry.timeStart - previous.timeEnd, profile))
            return true;
    }
    if (index + 1 < live.size()) {
        const SubtitleEntry& next = live[index + 1];
        if (sameGroup(next, entry) && isGapTooShort(next.timeStart - entry.timeEnd, profile)) return true;
    }
    return false;
}

// Divides by `duration`, which must be above zero; liveValidationLevel has already returned for
// the others.
bool readsOutOfNorm(const SubtitleEntry& entry, double duration, const ATAAProfile& profile) {
    const std::size_t characters = countOfFirstTwoLines(entry);
    if (characters < 1) return false;
    const double speed = static_cast<double>(characters) / duration;
    // Very short texts are never called slow: 2 characters over 2 s pass whatever the minimum,
    // while 40 characters over 2 s make 20 a second and break a maximum of 17.
    return speed > profile.maxCPS || (characters >= 4 && speed < profile.minCPS);
}

} // namespace

bool neighboursSelection(const TimelineEntries& entries, std::size_t index, const LaneSelection& selection) {
    if (selection.empty()) return false;
    // The nearest of a group before a selected one has that one as its nearest after, and so on.
    const auto selected = [&](std::optional<std::size_t> place) {
        // A missing neighbour, as at either end of the list, counts as not selected.
        return place && selection.containsPlace(*place);
    };
    return selected(previousNeighbour(entries, index)) || selected(nextNeighbour(entries, index));
}

std::optional<ATAAIssue::Level> liveValidationLevel(const SubtitleEntry& entry, std::size_t index,
                                                    bool edgeInDanger, const TimelineEntries& liveEntries,
                                                    const ATAAProfile& profile) {
    const double duration = entry.timeEnd - entry.timeStart;
    // Has to come first, since it also keeps zero and negative durations away from the speed
    // check.
    if (isTooShortOrLong(duration, profile)) return ATAAIssue::Level::error;
    if (crowdsNeighbour(entry, index, liveEntries, profile)) return ATAAIssue::Level::error;
    if (readsOutOfNorm(entry, duration, profile)) return ATAAIssue::Level::warning;
    if (edgeInDanger) return ATAAIssue::Level::warning;
    // No value means that no rule was broken.
    return std::nullopt;
}

} // namespace Shotmark::BlockGrouping
