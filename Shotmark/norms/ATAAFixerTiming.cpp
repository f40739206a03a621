/*
 * Works out how long a subtitle should last and sets its times, either within the room its
 * neighbours leave or by pushing later subtitles along. Both ways first plan the new times, then
 * have TimingNeighbours allow them, and write to the list only after that, so a refused fix leaves
 * it untouched. The fix functions run the apply functions on a copy.
 */
#include "Shotmark/norms/ATAAFixer.h"

#include "Shotmark/norms/EarlierEnds.h"
#include "Shotmark/norms/NormsText.h"
#include "Shotmark/norms/TimingCascade.h"
#include "Shotmark/norms/TimingNeighbours.h"

#include <algorithm>
#include <cmath>

namespace Shotmark::ATAAFixer {

namespace {

using TimingCascade::framesToSeconds;
using TimingCascade::setTimes;

template <class Apply>
std::optional<std::vector<SubtitleEntry>> appliedToCopy(const std::vector<SubtitleEntry>& entries,
                                                        Apply apply) {
    auto fixed = entries;
    if (!apply(fixed)) return std::nullopt;
    return fixed;
}

// The subtitle given its ideal duration inside its room, as far as the room allows; none when the room
// is smaller than what the subtitle needs, which would leave it shorter than the norm or inverted.
std::optional<TimingCascade::Times>
fittedInRoom(const SubtitleEntry& entry, const TimingNeighbours::Room& room, const ATAAProfile& profile) {
    const double ideal = idealDuration(entry, profile);
    // The ideal is below the minimum only when maxDuration is, and then the ideal is all that can
    // be asked.
    const double needed = std::min(ideal, framesToSeconds(profile.minDurationFrames, profile));
    // The first test also keeps std::clamp below valid, since its lower bound must not exceed its
    // upper one.
    const bool roomy = room.earliestStart <= room.latestStart && room.earliestStart < room.latestEnd &&
                       needed <= room.latestEnd - room.earliestStart;
    if (!roomy) return std::nullopt;
    double start = std::clamp(entry.timeStart, room.earliestStart, room.latestStart);
    // A subtitle already longer than its ideal keeps its end, up to the room's end and
    // maxDuration.
    double end = std::max(std::min(entry.timeEnd, room.latestEnd), start + ideal);
    if (profile.maxDuration < end - start) end = start + profile.maxDuration;
    if (room.latestEnd < end) {
        // The start moves earlier only when the time left is short of the ideal. In a room from 10
        // to 12, a start of 10.5 with an ideal of 2 wants to end at 12.5; the start becomes 10 and
        // the end 12.
        if (room.latestEnd - start < ideal) start = std::max(room.earliestStart, room.latestEnd - ideal);
        end = room.latestEnd;
    }
    return TimingCascade::Times{start, end};
}

} // namespace

double idealDuration(const SubtitleEntry& entry, const ATAAProfile& profile) {
    const auto lineAt = [&](std::size_t index) {
        return index < entry.lines.size() ? std::string_view(entry.lines[index]) : std::string_view();
    };
    // Only the first two lines count towards reading time; a missing one counts as empty.
    const auto characters = NormsText::length(lineAt(0)) + NormsText::length(lineAt(1));
    // A profile without a usable reading speed asks no reading time.
    const bool canRead = characters >= 1 && std::isfinite(profile.maxCPS) && profile.maxCPS > 0.0;
    const double reading = canRead ? static_cast<double>(characters) / profile.maxCPS : 0.0;
    // At 15 characters per second, 30 characters ask for 2 seconds. The maximum is applied last,
    // so it wins over a minimum set above it.
    return std::min(std::max(reading, framesToSeconds(profile.minDurationFrames, profile)),
                    profile.maxDuration);
}

bool applyTiming(std::size_t index, std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                 double mediaDuration, EarlierEnds& earlier) {
    TimingNeighbours neighbours(entries, profile, TimingCascade::limitsOf(profile, mediaDuration), earlier);
    const auto fitted = fittedInRoom(entries[index], neighbours.roomOf(index), profile);
    // The order matters: setTimes writes to the entry, so it must come after allow. Its result
    // tells whether a time really changed.
    return fitted && neighbours.allow(index, {*fitted}) &&
           setTimes(entries[index], fitted->start, fitted->end);
}

bool applyTiming(std::size_t index, std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                 double mediaDuration) {
    // Made anew for this one call; a pass down the whole list should share one through the other
    // overload.
    EarlierEnds earlier(entries);
    return applyTiming(index, entries, profile, mediaDuration, earlier);
}

bool applyTimingCascade(std::size_t index, std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                        double mediaDuration) {
    const auto limits = TimingCascade::limitsOf(profile, mediaDuration);
    // Planned on the unchanged list and under the same limits that allow uses, so the whole run of
    // moved subtitles is accepted or refused together.
    const auto planned = TimingCascade::plan(index, entries, profile, limits);
    EarlierEnds earlier(entries);
    return planned && TimingNeighbours(entries, profile, limits, earlier).allow(index, *planned) &&
           TimingCascade::applyPlanned(index, *planned, entries);
}

std::optional<std::vector<SubtitleEntry>> fixTiming(std::size_t index,
                                                    const std::vector<SubtitleEntry>& entries,
                                                    const ATAAProfile& profile, double mediaDuration) {
    return appliedToCopy(entries,
                         [&](auto& fixed) { return applyTiming(index, fixed, profile, mediaDuration); });
}

std::optional<std::vector<SubtitleEntry>> fixTimingCascade(std::size_t index,
                                                           const std::vector<SubtitleEntry>& entries,
                                                           const ATAAProfile& profile, double mediaDuration) {
    return appliedToCopy(
        entries, [&](auto& fixed) { return applyTimingCascade(index, fixed, profile, mediaDuration); });
}

} // namespace Shotmark::ATAAFixer
