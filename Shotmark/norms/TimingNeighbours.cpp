#include "Shotmark/norms/TimingNeighbours.h"

#include "Shotmark/norms/NormsTolerance.h"

#include <algorithm>
#include <limits>

namespace Shotmark {

namespace {

using TimingCascade::Times;

Times timesOf(const SubtitleEntry& entry) {
    return {entry.timeStart, entry.timeEnd};
}

} // namespace

TimingNeighbours::TimingNeighbours(const std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                                   const TimingCascade::Limits& limits)
    : entries_(entries), limits_(limits),
      minimumDuration_(TimingCascade::framesToSeconds(profile.minDurationFrames, profile)) {}

TimingNeighbours::Room TimingNeighbours::roomOf(std::size_t index) const {
    const auto& entry = entries_[index];
    const auto before = previousOnHalf(index);
    const auto after = nextOnHalf(index);
    Room room;
    room.earliestStart = before ? entries_[*before].timeEnd + limits_.gap : 0.0;
    if (index > 0) room.earliestStart = std::max(room.earliestStart, entries_[index - 1].timeStart);
    room.latestStart =
        index + 1 < entries_.size() ? entries_[index + 1].timeStart : std::numeric_limits<double>::infinity();
    room.latestEnd =
        std::min(after ? entries_[*after].timeStart - limits_.gap : limits_.bound, limits_.bound);
    if (entry.isCascadeLocked) room.earliestStart = room.latestStart = entry.timeStart;
    return room;
}

bool TimingNeighbours::allow(std::size_t first, const std::vector<Times>& times) const {
    for (std::size_t k = 0; k < times.size(); ++k) {
        if (!keepsItself(entries_[first + k], times[k])) return false;
    }
    return keepsOrder(first, times) && keepsSpacing(first, times);
}

std::optional<std::size_t> TimingNeighbours::previousOnHalf(std::size_t index) const {
    const bool top = entries_[index].isTopPlaced();
    for (auto k = index; k-- > 0;) {
        if (entries_[k].isTopPlaced() == top) return k;
    }
    return std::nullopt;
}

std::optional<std::size_t> TimingNeighbours::nextOnHalf(std::size_t index) const {
    const bool top = entries_[index].isTopPlaced();
    for (auto k = index + 1; k < entries_.size(); ++k) {
        if (entries_[k].isTopPlaced() == top) return k;
    }
    return std::nullopt;
}

bool TimingNeighbours::keepsItself(const SubtitleEntry& entry, const Times& times) const {
    if (times.start == entry.timeStart && times.end == entry.timeEnd) return true;
    if (entry.isCascadeLocked && times.start != entry.timeStart) return false;
    const double duration = times.end - times.start;
    const double was = entry.timeEnd - entry.timeStart;
    if (!(duration > 0.0) || duration < std::min(was, minimumDuration_) - normsTimeTolerance) return false;
    const bool endedInside = entry.timeEnd <= limits_.bound + normsTimeTolerance;
    return !(endedInside && limits_.bound + normsTimeTolerance < times.end);
}

// Judged from the subtitle before the first to the one after the last.
bool TimingNeighbours::keepsOrder(std::size_t first, const std::vector<Times>& times) const {
    const auto startAt = [&](std::size_t k) {
        return first <= k && k < first + times.size() ? times[k - first].start : entries_[k].timeStart;
    };
    const auto last = std::min(first + times.size(), entries_.size() - 1);
    for (auto k = std::max<std::size_t>(first, 1); k <= last; ++k) {
        const bool wasInOrder = entries_[k - 1].timeStart <= entries_[k].timeStart;
        if (wasInOrder && startAt(k) < startAt(k - 1)) return false;
    }
    return true;
}

bool TimingNeighbours::keepsSpacing(std::size_t first, const std::vector<Times>& times) const {
    const auto timesAt = [&](std::size_t k) {
        return first <= k && k < first + times.size() ? times[k - first] : timesOf(entries_[k]);
    };
    const auto keeps = [&](std::size_t before, std::size_t after) {
        const auto was = spacing(timesOf(entries_[before]), timesOf(entries_[after]));
        const auto now = spacing(timesAt(before), timesAt(after));
        if (was < now) return false;
        // A pair already at fault gets no closer.
        const double wasGap = entries_[after].timeStart - entries_[before].timeEnd;
        const double gap = timesAt(after).start - timesAt(before).end;
        return now == Spacing::fine || !(gap < wasGap - normsTimeTolerance);
    };
    for (auto k = first; k < first + times.size(); ++k) {
        const auto before = previousOnHalf(k);
        if (before && *before < first && !keeps(*before, k)) return false;
        const auto after = nextOnHalf(k);
        if (after && !keeps(k, *after)) return false;
    }
    return true;
}

TimingNeighbours::Spacing TimingNeighbours::spacing(const Times& first, const Times& second) const {
    const double gap = second.start - first.end;
    if (gap < -normsTimeTolerance) return Spacing::overlap;
    return gap < limits_.gap - normsTimeTolerance ? Spacing::gapTooShort : Spacing::fine;
}

} // namespace Shotmark
