#include "Shotmark/norms/ATAAFixer.h"

#include "Shotmark/norms/NormsText.h"
#include "Shotmark/norms/NormsTolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Shotmark::ATAAFixer {

namespace {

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

template <class Apply>
std::optional<std::vector<SubtitleEntry>> appliedToCopy(const std::vector<SubtitleEntry>& entries,
                                                        Apply apply) {
    auto fixed = entries;
    if (!apply(fixed)) return std::nullopt;
    return fixed;
}

// Starts more than the tolerance before `required`.
bool startsBefore(const SubtitleEntry& entry, double required) {
    return entry.timeStart + normsTimeTolerance < required;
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
        const bool joins = startsBefore(candidate, required) || duration < ideal - normsTimeTolerance ||
                           profile.maxDuration + normsTimeTolerance < duration ||
                           (before.isTopPlaced() == candidate.isTopPlaced() &&
                            startsBefore(candidate, before.timeEnd + gap));
        if (!joins) break;
        last = k + 1;
        projectedEnd = std::max(candidate.timeStart, required) + ideal;
    }
    return last;
}

struct Times {
    double start = 0.0;
    double end = 0.0;
};

struct CascadeLimits {
    double gap = 0.0;
    // The media's end, which nothing is pushed past.
    double bound = 0.0;
};

// A subtitle moved whole to start at `required`; none when that carries it past the bound.
std::optional<Times> pushedTimes(const SubtitleEntry& entry, double required, const CascadeLimits& limits) {
    const double end = required + (entry.timeEnd - entry.timeStart);
    if (limits.bound < end) return std::nullopt;
    return Times{required, end};
}

// A member of the run: pushed when it starts before `required`, then lengthened to its ideal
// duration (not past the bound) or shortened to the maximum duration. None when the push would
// carry it past the bound.
std::optional<Times> runMemberTimes(const SubtitleEntry& member, double required, const ATAAProfile& profile,
                                    const CascadeLimits& limits) {
    auto times = startsBefore(member, required) ? pushedTimes(member, required, limits)
                                                : Times{member.timeStart, member.timeEnd};
    if (!times) return std::nullopt;
    const double ideal = idealDuration(member, profile);
    if (times->end - times->start < ideal - normsTimeTolerance)
        times->end = std::max(times->end, std::min(times->start + ideal, limits.bound));
    if (profile.maxDuration + normsTimeTolerance < times->end - times->start)
        times->end = times->start + profile.maxDuration;
    return times;
}

// The new times of the fixed subtitle and of those after it that move: the run, then every
// following subtitle that the one before now reaches, each pushed whole and in order, up to a
// cascade-locked subtitle. None when one of them would be pushed past the media's end or past a
// locked subtitle, or would reach one beyond it: the cascade then changes nothing rather than put a
// subtitle behind one it should follow or into one it cannot push.
std::optional<std::vector<Times>> plannedCascade(std::size_t index, std::size_t last, Times fixed,
                                                 const std::vector<SubtitleEntry>& entries,
                                                 const ATAAProfile& profile, const CascadeLimits& limits) {
    std::vector<Times> planned{fixed};
    double required = fixed.end + limits.gap;
    auto i = index + 1;
    for (; i < entries.size() && !entries[i].isCascadeLocked; ++i) {
        const auto& member = entries[i];
        const bool inRun = i <= last;
        // Beyond the run only what is reached moves. A member of the run that starts from the
        // media's end on keeps its times, and so do the ones after it.
        if (!startsBefore(member, required) && !(inRun && member.timeStart < limits.bound)) break;
        const auto times =
            inRun ? runMemberTimes(member, required, profile, limits) : pushedTimes(member, required, limits);
        if (!times) return std::nullopt;
        planned.push_back(*times);
        // A subtitle shown inside a longer one leaves the longer one's end as the one to follow.
        required = std::max(required, times->end + limits.gap);
    }
    // A locked subtitle stays, and so does its place in the order: nothing is pushed past its start,
    // and nothing after it is reached.
    const bool stoppedByLock = i < entries.size() && entries[i].isCascadeLocked;
    if (stoppedByLock && (entries[i].timeStart < planned.back().start ||
                          (i + 1 < entries.size() && startsBefore(entries[i + 1], required))))
        return std::nullopt;
    return planned;
}

// The gap after the subtitle before, and after the last one before on the same half of the screen,
// which may end later.
double earliestStart(std::size_t index, const std::vector<SubtitleEntry>& entries, double gap) {
    if (index == 0) return 0.0;
    double end = entries[index - 1].timeEnd;
    const bool top = entries[index].isTopPlaced();
    for (auto k = index; k-- > 0;) {
        if (entries[k].isTopPlaced() != top) continue;
        end = std::max(end, entries[k].timeEnd);
        break;
    }
    return end + gap;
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
    const double lower = earliestStart(index, entries, gap);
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
    const CascadeLimits limits{.gap = framesToSeconds(profile.minGapFrames, profile),
                               .bound = mediaBound(mediaDuration)};
    const double start = entries[index].timeStart;
    const double ideal = idealDuration(entries[index], profile);
    const double end = std::min(start + ideal, limits.bound);
    // A subtitle that starts after the media's end would end before it starts.
    if (!(end >= start)) return false;
    const auto last = lastOfRun(index, entries, profile, limits.gap, start + ideal);
    const auto planned = plannedCascade(index, last, {start, end}, entries, profile, limits);
    if (!planned) return false;
    bool changed = false;
    for (std::size_t k = 0; k < planned->size(); ++k)
        changed |= setTimes(entries[index + k], (*planned)[k].start, (*planned)[k].end);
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
