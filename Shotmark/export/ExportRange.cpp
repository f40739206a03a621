/*
 * Turns an optional loop into the stretch of source time and the run of pictures that a copy
 * covers, and moves subtitles into that stretch's own time. One builder snaps the loop's ends to
 * picture boundaries except inside pauses; the other keeps the loop's times and only cuts them to
 * the media. Both fall back to the whole source when the loop is unusable or there are no
 * pictures. The searches are binary, so picture times must be in ascending order.
 */
#include "Shotmark/export/ExportRange.h"

#include "FramewrightCore/PicturePauses.h"

#include <algorithm>

namespace Shotmark {

namespace {

// The index of the boundary nearest `seconds`; halfway between two, the later one.
std::size_t nearestBoundary(const std::vector<double>& boundaries, double seconds) {
    const auto later = std::lower_bound(boundaries.begin(), boundaries.end(), seconds);
    if (later == boundaries.begin()) return 0;
    if (later == boundaries.end()) return boundaries.size() - 1;
    const auto earlier = std::prev(later);
    // With boundaries 0, 0.04 and 0.08, a time of 0.05 lies 0.03 from the later and 0.01 from the
    // earlier, so index 1 is chosen.
    const auto chosen = *later - seconds <= seconds - *earlier ? later : earlier;
    return static_cast<std::size_t>(chosen - boundaries.begin());
}

// The picture shown at `seconds`: the last one starting at or before it, else the first.
std::size_t shownAt(const std::vector<double>& pictureTimes, double seconds) {
    const auto after = std::upper_bound(pictureTimes.begin(), pictureTimes.end(), seconds);
    return after == pictureTimes.begin() ? 0 : static_cast<std::size_t>(after - pictureTimes.begin()) - 1;
}

// How many pictures start before `seconds`.
std::size_t startingBefore(const std::vector<double>& pictureTimes, double seconds) {
    // A picture starting exactly at `seconds` is not counted, whereas shownAt does count it, so a
    // range includes its start and excludes its end.
    return static_cast<std::size_t>(std::lower_bound(pictureTimes.begin(), pictureTimes.end(), seconds) -
                                    pictureTimes.begin());
}

// An end of a range: where it lies, and the index of the picture there (the range's first; one past its
// last).
struct Edge {
    double seconds = 0;
    std::size_t picture = 0;
};

Edge onBoundary(const std::vector<double>& boundaries, std::size_t index) {
    return {boundaries[index], index};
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
    // The extra entry makes index pictureTimes.size() a valid stop, one past the last picture. It
    // is no valid start, which is why the start's index is capped one lower.
    boundaries.push_back(end);
    const FramewrightCore::PicturePauses pauses(pictureTimes, end);
    const Edge start = pauses.around(loop->start)
                           ? Edge{loop->start, shownAt(pictureTimes, loop->start)}
                           : onBoundary(boundaries, std::min(nearestBoundary(boundaries, loop->start),
                                                             pictureTimes.size() - 1));
    const double asked = std::min(loop->end, end);
    Edge stop = pauses.around(asked) ? Edge{asked, startingBefore(pictureTimes, asked)}
                                     : onBoundary(boundaries, nearestBoundary(boundaries, asked));
    // Both ends can snap to the same boundary: with pictures at 0, 1 and 2 and no pause around
    // either end, a loop from 0.3 to 0.45 gives 0 twice. Stopping at the next boundary then copies
    // one whole picture, from 0 to 1.
    if (stop.picture <= start.picture || stop.seconds <= start.seconds)
        stop = onBoundary(boundaries, start.picture + 1);
    return ExportRange{start.seconds, stop.seconds - start.seconds, start.picture,
                       stop.picture - start.picture};
}

ExportRange ExportRange::over(const std::vector<double>& pictureTimes, double end,
                              const std::optional<FramewrightCore::LoopRegion>& loop) {
    // The loop as far as the media goes.
    const auto within =
        loop
            ? std::optional(FramewrightCore::LoopRegion{std::max(loop->start, 0.0), std::min(loop->end, end)})
            : std::nullopt;
    // Tested after the cut, so a loop from 9.95 to 12 in media ending at 10 keeps only 0.05 s and
    // the whole source is taken.
    if (!usable(within) || pictureTimes.empty()) return ExportRange{0, end, 0, pictureTimes.size()};
    const std::size_t first = shownAt(pictureTimes, within->start);
    // A loop from 1 to 2 before a first picture at 5 has no picture starting before its end; the
    // minimum of first + 1 still gives it that first picture.
    const std::size_t stop = std::max(startingBefore(pictureTimes, within->end), first + 1);
    return ExportRange{within->start, within->end - within->start, first, stop - first};
}

// Tells apart a case that `over` answers with the whole source, since cutting such a loop leaves
// it no length.
bool ExportRange::startsPastTheEnd(const std::optional<FramewrightCore::LoopRegion>& loop, double end) {
    return usable(loop) && loop->start >= end;
}

std::optional<std::size_t> ExportRange::placeOf(const std::vector<double>& pictureTimes, double seconds,
                                                std::size_t from, double slack) const {
    if (from >= pictureCount) return std::nullopt;
    const auto first = pictureTimes.begin() + static_cast<std::ptrdiff_t>(firstPicture);
    const auto end = first + static_cast<std::ptrdiff_t>(pictureCount);
    // Both `from` and the result count from firstPicture, not from the start of the source. Where
    // several pictures lie within the slack, the earliest wins, so raising `from` past a place
    // already found moves on to the next.
    const auto found = std::lower_bound(first + static_cast<std::ptrdiff_t>(from), end, seconds - slack);
    if (found == end || *found > seconds + slack) return std::nullopt;
    return static_cast<std::size_t>(found - first);
}

std::vector<SubtitleEntry> ExportRange::clip(const std::vector<SubtitleEntry>& entries) const {
    std::vector<SubtitleEntry> clipped;
    for (const auto& entry : entries) {
        const double relativeStart = entry.timeStart - startSeconds;
        const double relativeEnd = entry.timeEnd - startSeconds;
        // An entry that only touches an edge of the range is dropped. In a range starting at 10
        // and lasting 5, one from 9 to 12 becomes 0 to 2, and one from 8 to 10 is left out.
        if (!(relativeEnd > 0 && relativeStart < durationSeconds)) continue;
        SubtitleEntry copy = entry;
        copy.timeStart = std::max(relativeStart, 0.0);
        copy.timeEnd = std::min(relativeEnd, durationSeconds);
        clipped.push_back(std::move(copy));
    }
    return clipped;
}

} // namespace Shotmark
