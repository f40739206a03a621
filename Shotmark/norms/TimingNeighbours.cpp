#include "Shotmark/norms/TimingNeighbours.h"

#include "Shotmark/norms/NormsTolerance.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Shotmark {

namespace {

using TimingCascade::Times;

constexpr double noEnd = -std::numeric_limits<double>::infinity();

Times timesOf(const SubtitleEntry& entry) {
    return {entry.timeStart, entry.timeEnd};
}

} // namespace

TimingNeighbours::TimingNeighbours(const std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                                   const TimingCascade::Limits& limits, EarlierEnds& earlier)
    : entries_(entries), limits_(limits),
      minimumDuration_(TimingCascade::framesToSeconds(profile.minDurationFrames, profile)),
      earlier_(earlier) {}

TimingNeighbours::Room TimingNeighbours::roomOf(std::size_t index) {
    const auto& entry = entries_[index];
    earlier_.moveTo(index);
    const auto latestEarlierEnd = earlier_.latestOn(entry.isTopPlaced());
    const auto after = nextOnHalf(index);
    Room room;
    room.earliestStart = latestEarlierEnd ? *latestEarlierEnd + limits_.gap : 0.0;
    if (index > 0) room.earliestStart = std::max(room.earliestStart, entries_[index - 1].timeStart);
    room.latestStart =
        index + 1 < entries_.size() ? entries_[index + 1].timeStart : std::numeric_limits<double>::infinity();
    room.latestEnd =
        std::min(after ? entries_[*after].timeStart - limits_.gap : limits_.bound, limits_.bound);
    if (entry.isCascadeLocked) room.earliestStart = room.latestStart = entry.timeStart;
    return room;
}

bool TimingNeighbours::allow(std::size_t first, const std::vector<Times>& times) {
    for (std::size_t k = 0; k < times.size(); ++k) {
        if (!keepsItself(entries_[first + k], times[k])) return false;
    }
    earlier_.moveTo(first);
    return keepsOrder(first, times) && keepsSpacing(first, times);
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

// Each subtitle from the first changed one on, against every earlier one on its half: through the
// latest end among them, and the latest end among those whose end moved later. The walk goes on past
// the changed subtitles until every end that moved later is cleared, the list being in start order.
bool TimingNeighbours::keepsSpacing(std::size_t first, const std::vector<Times>& times) const {
    std::array latest{earlier_.latestOn(false), earlier_.latestOn(true)};
    std::array latestGrown{noEnd, noEnd};
    for (auto k = first; k < entries_.size(); ++k) {
        const bool changed = k < first + times.size();
        const auto was = timesOf(entries_[k]);
        if (!changed && clearOf(std::max(latestGrown[0], latestGrown[1]), was.start)) break;
        const auto now = changed ? times[k - first] : was;
        const std::size_t half = entries_[k].isTopPlaced() ? 1 : 0;
        if (latest[half] && !keepsClear(was, now, *latest[half], latestGrown[half])) return false;
        latest[half] = std::max(latest[half].value_or(now.end), now.end);
        if (was.end < now.end) latestGrown[half] = std::max(latestGrown[half], now.end);
    }
    return true;
}

// Clear of the latest earlier end, the subtitle is clear of every earlier one. Otherwise it is spaced
// no worse than it was from each earlier one when it starts no earlier and is clear of every end that
// moved later: no other end came closer to it.
bool TimingNeighbours::keepsClear(const Times& was, const Times& now, double latestEnd,
                                  double latestGrownEnd) const {
    if (clearOf(latestEnd, now.start)) return true;
    return was.start <= now.start && clearOf(latestGrownEnd, now.start);
}

bool TimingNeighbours::clearOf(double end, double start) const {
    return !(start - end < limits_.gap - normsTimeTolerance);
}

} // namespace Shotmark
