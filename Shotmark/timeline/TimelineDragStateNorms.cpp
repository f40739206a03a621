#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineRow.h"

#include "Platform/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Shotmark {

namespace {

// Durations are compared to half a millisecond and distances to a nanosecond, so that times computed
// from frames count as equal to the limits they were computed for.
constexpr double durationMargin = 0.0005;
constexpr double distanceNoise = 1e-9;

std::size_t readingCharacters(const SubtitleEntry& entry) {
    std::size_t count = 0;
    for (std::size_t line = 0; line < 2 && line < entry.lines.size(); ++line)
        count += Platform::Text::graphemeCount(entry.lines[line]);
    return count;
}

} // namespace

const SortedCutPoints& TimelineDragState::cutTargets() const {
    if (!cutTargets_) cutTargets_.emplace(cutPoints_);
    return *cutTargets_;
}

SortedCutPoints::Around TimelineDragState::edgesAround(double time, double reach) const {
    SortedCutPoints::Around around;
    if (!press_) return around;
    const auto consider = [&](double edge) {
        if (!std::isfinite(edge) || std::abs(edge - time) > reach) return;
        if (edge < time && (!around.before || edge > *around.before)) around.before = edge;
        if (edge >= time && (!around.after || edge < *around.after)) around.after = edge;
    };
    const auto& entries = press_->entries();
    const auto& spans = press_->blockSpans();
    const std::size_t startsAfter = spans.firstStartingAtOrAfter(
        std::nextafter(time + reach, std::numeric_limits<double>::infinity()), 0);
    spans.forEachEndingAfter(0, startsAfter, time - reach, [&](std::size_t place) {
        if (dragIDs_.contains(entries[place].id)) return;
        consider(entries[place].timeStart);
        consider(entries[place].timeEnd);
    });
    return around;
}

double TimelineDragState::snapTime(double time, bool isEndEdge) const {
    if (!snapEnabled_) return time;
    const bool cutsCount = isEndEdge ? snapMode_ != SnapMode::snapIn : snapMode_ != SnapMode::snapOut;
    std::optional<double> before;
    std::optional<double> after;
    const auto gather = [&](const SortedCutPoints::Around& around) {
        if (around.before && (!before || *around.before > *before)) before = around.before;
        if (around.after && (!after || *around.after < *after)) after = around.after;
    };
    if (cutsCount) gather(cutTargets().around(time));
    // Only an edge within the snap distance can be taken, so only those are looked for.
    gather(edgesAround(time, snapThreshold + 2 * distanceNoise));
    if (!before && !after) return time;

    // At equal distance the later target wins.
    const bool takeAfter = after && (!before || *after - time <= time - *before + distanceNoise);
    const double target = takeAfter ? *after : *before;
    if (std::abs(target - time) > snapThreshold + distanceNoise) return time;
    return ataaLock_ ? frames().nearest(target) : target;
}

double TimelineDragState::minimumDuration(const SubtitleEntry& entry) const {
    const FrameGrid grid = frames();
    const double frameMinimum = static_cast<double>(profile_.minDurationFrames) / grid.fps();
    if (!ataaLock_) return frameMinimum;
    const auto characters = static_cast<double>(readingCharacters(entry));
    const double readingTime = characters >= 1 && profile_.maxCPS > 0 ? characters / profile_.maxCPS : 0.0;
    const double minimum = std::min(
        grid.timeOfFrame(grid.frameAtOrAfter(std::max(readingTime, frameMinimum))), profile_.maxDuration);
    // The reading time holds only a subtitle that already lasts that long (within half a frame).
    if (minimum <= entry.timeEnd - entry.timeStart + 0.5 / grid.fps() + distanceNoise) return minimum;
    return frameMinimum;
}

void TimelineDragState::enforceMinimumDuration(double& start, double& end, double minimum) const {
    const double tolerance = minimum - durationMargin;
    if (end - start >= tolerance) return;
    const FrameGrid grid = frames();
    end = grid.nearest(start + minimum);
    if (end - start < tolerance) end += grid.frameDuration();
}

void TimelineDragState::quantizeToFrames(const std::vector<std::size_t>& positions, DragEntries& entries,
                                         double mediaEnd) const {
    if (!ataaLock_) return;
    const FrameGrid grid = frames();
    const double frame = grid.frameDuration();
    const auto gapFrames = static_cast<double>(profile_.minGapFrames);
    const double longest = profile_.maxDuration + durationMargin;
    for (const std::size_t i : positions) {
        if (i >= entries.size()) continue;
        SubtitleEntry& entry = entries.edit(i);
        double start = grid.nearest(entry.timeStart);
        double end = grid.nearest(entry.timeEnd);
        const double length = end - start;
        entry.timeStart = start;
        entry.timeEnd = end;
        const double minimum = minimumDuration(entry);
        const double tolerance = minimum - durationMargin;

        enforceMinimumDuration(start, end, minimum);
        if (autoFit_ && length > longest) {
            end = grid.nearest(start + profile_.maxDuration);
            if (end - start > longest) end -= frame;
        }
        double earliest = 0.0;
        if (const auto previous = previousNeighbour(entries, i)) {
            const double previousEnd = grid.frameAtOrAfter(entries[*previous].timeEnd);
            earliest = grid.timeOfFrame(previousEnd + gapFrames);
            if (grid.nearestFrame(start) - previousEnd < gapFrames - 0.5) {
                start = earliest;
                enforceMinimumDuration(start, end, minimum);
            }
        }
        if (const auto next = nextNeighbour(entries, i)) {
            const double nextStart = grid.frameAtOrBefore(entries[*next].timeStart);
            if (nextStart - grid.nearestFrame(end) < gapFrames - 0.5) {
                end = grid.timeOfFrame(nextStart - gapFrames);
                if (end - start < tolerance) start = grid.nearest(end - minimum);
                if (end - start < tolerance) start -= frame;
            }
        }
        start = std::isnan(start) ? 0.0 : std::max(start, earliest);
        // Held after the previous one or at the media's start with no room before the next one, the
        // next one's gap gives way: a subtitle never ends before it starts, nor lands before the one
        // it follows, where the lane could not draw it.
        enforceMinimumDuration(start, end, minimum);
        end = std::min(end, std::max(mediaEnd, entries.back().timeEnd));
        entry.timeStart = start;
        entry.timeEnd = end;
    }
}

void TimelineDragState::landAndShow(const std::vector<std::size_t>& positions, DragEntries& entries,
                                    double mediaEnd, VisualTimes smoothTimes) {
    quantizeToFrames(positions, entries, mediaEnd);
    const FrameGrid grid = frames();
    const auto shown = [&](double smooth, double landed) {
        return ataaLock_ && grid.nearest(smooth) == landed ? smooth : landed;
    };
    for (const std::size_t i : positions) {
        if (i >= entries.size()) continue;
        const auto smooth = smoothTimes.find(entries[i].id);
        if (smooth == smoothTimes.end()) continue;
        smooth->second = {shown(smooth->second.start, entries[i].timeStart),
                          shown(smooth->second.end, entries[i].timeEnd)};
    }
    setVisualDragTimes(std::move(smoothTimes));
}

} // namespace Shotmark
