#include "Shotmark/norms/TimingCascade.h"

#include "Shotmark/norms/ATAAFixer.h"
#include "Shotmark/norms/NormsTolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Shotmark::TimingCascade {

namespace {

// The run of subtitles after `index` that the cascade moves: those that would collide with the
// projected end of the one before, or join it by themselves. Returns the index of its last subtitle
// (`index` when it is empty).
std::size_t lastOfRun(std::size_t index, const std::vector<SubtitleEntry>& entries,
                      const ATAAProfile& profile, double gap, double projectedEnd) {
    auto last = index;
    for (auto k = index; k + 1 < entries.size() && !entries[k + 1].isCascadeLocked; ++k) {
        const auto& candidate = entries[k + 1];
        const double required = projectedEnd + gap;
        if (!startsBefore(candidate, required) && !joinsRunByItself(entries[k], candidate, profile, gap))
            break;
        last = k + 1;
        projectedEnd = std::max(candidate.timeStart, required) + ATAAFixer::idealDuration(candidate, profile);
    }
    return last;
}

// The new times of the fixed subtitle and of those after it that move: the run, then every
// following subtitle that the one before now reaches, each pushed whole and in order, up to a
// cascade-locked subtitle. None when one of them would be pushed past the media's end or past a
// locked subtitle, or would reach one beyond it: the cascade then changes nothing rather than put a
// subtitle behind one it should follow or into one it cannot push.
std::optional<std::vector<Times>> plannedCascade(std::size_t index, std::size_t last, Times fixed,
                                                 const std::vector<SubtitleEntry>& entries,
                                                 const ATAAProfile& profile, const Limits& limits) {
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

} // namespace

double framesToSeconds(std::int64_t frames, const ATAAProfile& profile) {
    if (!(std::isfinite(profile.fps) && profile.fps > 0.0)) return 0.0;
    return static_cast<double>(frames) / profile.fps;
}

Limits limitsOf(const ATAAProfile& profile, double mediaDuration) {
    return {.gap = framesToSeconds(profile.minGapFrames, profile),
            .bound = mediaDuration > 0.0 ? mediaDuration : std::numeric_limits<double>::infinity()};
}

bool setTimes(SubtitleEntry& entry, double start, double end) {
    const bool differs = entry.timeStart != start || entry.timeEnd != end;
    entry.timeStart = start;
    entry.timeEnd = end;
    return differs;
}

bool startsBefore(const SubtitleEntry& entry, double required) {
    return entry.timeStart + normsTimeTolerance < required;
}

std::optional<Times> pushedTimes(const SubtitleEntry& entry, double required, const Limits& limits) {
    const double end = required + (entry.timeEnd - entry.timeStart);
    if (limits.bound < end) return std::nullopt;
    return Times{required, end};
}

std::optional<Times> runMemberTimes(const SubtitleEntry& member, double required, const ATAAProfile& profile,
                                    const Limits& limits) {
    auto times = startsBefore(member, required) ? pushedTimes(member, required, limits)
                                                : Times{member.timeStart, member.timeEnd};
    if (!times) return std::nullopt;
    const double ideal = ATAAFixer::idealDuration(member, profile);
    if (times->end - times->start < ideal - normsTimeTolerance)
        times->end = std::max(times->end, std::min(times->start + ideal, limits.bound));
    if (profile.maxDuration + normsTimeTolerance < times->end - times->start)
        times->end = times->start + profile.maxDuration;
    return times;
}

bool joinsRunByItself(const SubtitleEntry& before, const SubtitleEntry& candidate, const ATAAProfile& profile,
                      double gap) {
    const double duration = candidate.timeEnd - candidate.timeStart;
    return duration < ATAAFixer::idealDuration(candidate, profile) - normsTimeTolerance ||
           profile.maxDuration + normsTimeTolerance < duration ||
           (before.isTopPlaced() == candidate.isTopPlaced() && startsBefore(candidate, before.timeEnd + gap));
}

std::optional<std::vector<Times>> plan(std::size_t index, const std::vector<SubtitleEntry>& entries,
                                       const ATAAProfile& profile, const Limits& limits) {
    const double start = entries[index].timeStart;
    const double ideal = ATAAFixer::idealDuration(entries[index], profile);
    const double end = std::min(start + ideal, limits.bound);
    // A subtitle that starts after the media's end would end before it starts.
    if (!(end >= start)) return std::nullopt;
    const auto last = lastOfRun(index, entries, profile, limits.gap, start + ideal);
    return plannedCascade(index, last, {start, end}, entries, profile, limits);
}

bool applyPlanned(std::size_t index, const std::vector<Times>& times, std::vector<SubtitleEntry>& entries) {
    bool changed = false;
    for (std::size_t k = 0; k < times.size(); ++k)
        changed |= setTimes(entries[index + k], times[k].start, times[k].end);
    return changed;
}

} // namespace Shotmark::TimingCascade
