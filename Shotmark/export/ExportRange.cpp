#include "Shotmark/export/ExportRange.h"

#include <algorithm>

namespace Shotmark {

namespace {

// The index of the boundary nearest `seconds`; halfway between two, the later one.
std::size_t nearestBoundary(const std::vector<double>& boundaries, double seconds) {
    const auto later = std::lower_bound(boundaries.begin(), boundaries.end(), seconds);
    if (later == boundaries.begin()) return 0;
    if (later == boundaries.end()) return boundaries.size() - 1;
    const auto earlier = std::prev(later);
    const auto chosen = *later - seconds <= seconds - *earlier ? later : earlier;
    return static_cast<std::size_t>(chosen - boundaries.begin());
}

bool usable(const std::optional<FramewrightCore::LoopRegion>& loop) {
    return loop && loop->start < loop->end && loop->end - loop->start > ExportRange::shortestLoop;
}

} // namespace

ExportRange ExportRange::make(const std::vector<double>& pictureTimes, double end,
                              const std::optional<FramewrightCore::LoopRegion>& loop) {
    if (!usable(loop) || pictureTimes.empty()) return ExportRange{0, end, 0, pictureTimes.size()};
    // Where pictures change: each picture's start, then the end of the last.
    std::vector<double> boundaries = pictureTimes;
    boundaries.push_back(end);
    const std::size_t first = std::min(nearestBoundary(boundaries, loop->start), pictureTimes.size() - 1);
    const std::size_t stop = std::max(nearestBoundary(boundaries, std::min(loop->end, end)), first + 1);
    return ExportRange{boundaries[first], boundaries[stop] - boundaries[first], first, stop - first};
}

ExportRange ExportRange::over(const std::vector<double>& pictureTimes, double end,
                              const std::optional<FramewrightCore::LoopRegion>& loop) {
    // The loop as far as the media goes.
    const auto within =
        loop
            ? std::optional(FramewrightCore::LoopRegion{std::max(loop->start, 0.0), std::min(loop->end, end)})
            : std::nullopt;
    if (!usable(within) || pictureTimes.empty()) return ExportRange{0, end, 0, pictureTimes.size()};
    const double start = within->start;
    const double stop = within->end;
    const auto shownAtStart = std::upper_bound(pictureTimes.begin(), pictureTimes.end(), start);
    const auto first = shownAtStart == pictureTimes.begin() ? shownAtStart : std::prev(shownAtStart);
    const auto startingAfter = std::lower_bound(first, pictureTimes.end(), stop);
    return ExportRange{start, stop - start, static_cast<std::size_t>(first - pictureTimes.begin()),
                       static_cast<std::size_t>(std::max(startingAfter - first, std::ptrdiff_t{1}))};
}

std::optional<std::size_t> ExportRange::placeOf(const std::vector<double>& pictureTimes, double seconds,
                                                std::size_t from, double slack) const {
    if (from >= pictureCount) return std::nullopt;
    const auto first = pictureTimes.begin() + static_cast<std::ptrdiff_t>(firstPicture);
    const auto end = first + static_cast<std::ptrdiff_t>(pictureCount);
    const auto found = std::lower_bound(first + static_cast<std::ptrdiff_t>(from), end, seconds - slack);
    if (found == end || *found > seconds + slack) return std::nullopt;
    return static_cast<std::size_t>(found - first);
}

std::vector<SubtitleEntry> ExportRange::clip(const std::vector<SubtitleEntry>& entries) const {
    std::vector<SubtitleEntry> clipped;
    for (const auto& entry : entries) {
        const double relativeStart = entry.timeStart - startSeconds;
        const double relativeEnd = entry.timeEnd - startSeconds;
        if (!(relativeEnd > 0 && relativeStart < durationSeconds)) continue;
        SubtitleEntry copy = entry;
        copy.timeStart = std::max(relativeStart, 0.0);
        copy.timeEnd = std::min(relativeEnd, durationSeconds);
        clipped.push_back(std::move(copy));
    }
    return clipped;
}

} // namespace Shotmark
