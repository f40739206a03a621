#include "Shotmark/norms/ATAAFixer.h"

#include "Shotmark/norms/NormsText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Shotmark::ATAAFixer {

namespace {

// The cascade compares times with a millisecond of slack.
constexpr double cascadeTolerance = 0.001;

// The profile's frame counts in seconds; a profile without a usable frame rate has none.
double framesToSeconds(std::int64_t frames, const ATAAProfile& profile) {
    if (!(std::isfinite(profile.fps) && profile.fps > 0.0)) return 0.0;
    return static_cast<double>(frames) / profile.fps;
}

double mediaBound(double mediaDuration) {
    return mediaDuration > 0.0 ? mediaDuration : std::numeric_limits<double>::infinity();
}

// Sets the times and tells whether they differ from the old ones (exactly).
bool setTimes(SubtitleEntry& entry, double start, double end) {
    const bool differs = entry.timeStart != start || entry.timeEnd != end;
    entry.timeStart = start;
    entry.timeEnd = end;
    return differs;
}

// Moves a subtitle to start at `start`, keeping its duration, its end no later than the bound.
bool moveTo(SubtitleEntry& entry, double start, double bound) {
    const double duration = entry.timeEnd - entry.timeStart;
    return setTimes(entry, start, std::min(start + duration, bound));
}

template <class Apply>
std::optional<std::vector<SubtitleEntry>> appliedToCopy(const std::vector<SubtitleEntry>& entries,
                                                        Apply apply) {
    auto fixed = entries;
    if (!apply(fixed)) return std::nullopt;
    return fixed;
}

// The run of subtitles after `index` that the cascade moves: those that would collide with the
// projected end of the one before, are too short or too long, or start too close behind it in the
// same screen half. Returns the index of its last subtitle (`index` when it is empty).
std::size_t lastOfRun(std::size_t index, const std::vector<SubtitleEntry>& entries,
                      const ATAAProfile& profile, double gap, double projectedEnd) {
    auto last = index;
    for (auto k = index; k + 1 < entries.size() && !entries[k + 1].isCascadeLocked; ++k) {
        const auto& before = entries[k];
        const auto& candidate = entries[k + 1];
        const double required = projectedEnd + gap;
        const double duration = candidate.timeEnd - candidate.timeStart;
        const double ideal = idealDuration(candidate, profile);
        const bool joins = candidate.timeStart + cascadeTolerance < required ||
                           duration < ideal - cascadeTolerance ||
                           profile.maxDuration + cascadeTolerance < duration ||
                           (before.isTopPlaced() == candidate.isTopPlaced() &&
                            candidate.timeStart < before.timeEnd + gap - cascadeTolerance);
        if (!joins) break;
        last = k + 1;
        projectedEnd = std::max(candidate.timeStart, required) + ideal;
    }
    return last;
}

} // namespace

double idealDuration(const SubtitleEntry& entry, const ATAAProfile& profile) {
    const auto lineAt = [&](std::size_t index) {
        return index < entry.lines.size() ? std::string_view(entry.lines[index]) : std::string_view();
    };
    const auto characters = NormsText::length(lineAt(0)) + NormsText::length(lineAt(1));
    // A profile without a usable reading speed asks no reading time.
    const bool canRead = characters >= 1 && std::isfinite(profile.maxCPS) && profile.maxCPS > 0.0;
    const double reading = canRead ? static_cast<double>(characters) / profile.maxCPS : 0.0;
    return std::min(std::max(reading, framesToSeconds(profile.minDurationFrames, profile)),
                    profile.maxDuration);
}

bool applyTiming(std::size_t index, std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                 double mediaDuration) {
    auto& entry = entries[index];
    const double ideal = idealDuration(entry, profile);
    const double gap = framesToSeconds(profile.minGapFrames, profile);
    const double lower = index == 0 ? 0.0 : entries[index - 1].timeEnd + gap;
    const double upper =
        index + 1 < entries.size() ? entries[index + 1].timeStart - gap : mediaBound(mediaDuration);
    // No room between the neighbours: any times would be inverted.
    if (!(lower <= upper)) return false;
    double start = std::max(entry.timeStart, lower);
    double end = std::max(std::min(entry.timeEnd, upper), start + ideal);
    if (profile.maxDuration < end - start) end = start + profile.maxDuration;
    if (upper < end) {
        if (upper - start < ideal) start = std::max(lower, upper - ideal);
        end = upper;
    }
    start = std::max(start, lower);
    end = std::min(end, upper);
    return start <= end && setTimes(entry, start, end);
}

bool applyTimingCascade(std::size_t index, std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                        double mediaDuration) {
    const double bound = mediaBound(mediaDuration);
    const double gap = framesToSeconds(profile.minGapFrames, profile);
    const double start = entries[index].timeStart;
    const double ideal = idealDuration(entries[index], profile);
    const double end = std::min(start + ideal, bound);
    // A subtitle that starts after the media's end would end before it starts.
    if (!(end >= start)) return false;
    const auto last = lastOfRun(index, entries, profile, gap, start + ideal);
    bool changed = setTimes(entries[index], start, end);
    double required = end + gap;
    for (auto i = index + 1; i <= last; ++i) {
        auto& member = entries[i];
        const bool pushed = member.timeStart + cascadeTolerance < required;
        // Nothing is timed from the media's end on: it would end before it starts. The rest of the
        // run keeps its times.
        if ((pushed ? required : member.timeStart) >= bound) break;
        if (pushed) changed |= moveTo(member, required, bound);
        const double memberIdeal = idealDuration(member, profile);
        if (member.timeEnd - member.timeStart < memberIdeal - cascadeTolerance)
            changed |= setTimes(member, member.timeStart, std::min(member.timeStart + memberIdeal, bound));
        if (profile.maxDuration + cascadeTolerance < member.timeEnd - member.timeStart)
            changed |= setTimes(member, member.timeStart, member.timeStart + profile.maxDuration);
        if (bound <= member.timeEnd) break;
        required = member.timeEnd + gap;
    }
    const auto after = last + 1;
    if (after < entries.size() && !entries[after].isCascadeLocked && required < bound &&
        entries[after].timeStart + cascadeTolerance < required)
        changed |= moveTo(entries[after], required, bound);
    return changed;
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
