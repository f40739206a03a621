#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineRow.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

std::optional<std::size_t> firstPositionOf(const TimelineDragState::Entries& entries, Platform::Uuid id) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.id == id; });
    if (found == entries.end()) return std::nullopt;
    return static_cast<std::size_t>(found - entries.begin());
}

} // namespace

std::optional<std::size_t> TimelineDragState::positionOf(Platform::Uuid id, const Entries& entries) const {
    if (dragIndices_.size() == 1 && dragIndices_[0] < entries.size() && entries[dragIndices_[0]].id == id)
        return dragIndices_[0];
    return firstPositionOf(entries, id);
}

void TimelineDragState::resizeLeft(Platform::Uuid id, Entries& entries, double newIn, double mediaEnd) {
    resizeEdge(id, entries, newIn, mediaEnd, false);
}

void TimelineDragState::resizeRight(Platform::Uuid id, Entries& entries, double newOut, double mediaEnd) {
    resizeEdge(id, entries, newOut, mediaEnd, true);
}

void TimelineDragState::resizeEdge(Platform::Uuid id, Entries& entries, double proposed, double mediaEnd,
                                   bool isEndEdge) {
    const auto position = positionOf(id, entries);
    if (!position) return;
    const std::size_t i = *position;
    const double start = entries[i].timeStart;
    const double end = entries[i].timeEnd;
    const double minimum = minimumDuration(entries[i]);
    const bool capsLength = ataaLock_ && autoFit_;

    double lower = 0.0;
    double upper = 0.0;
    if (isEndEdge) {
        lower = start + minimum;
        upper = rightResizeLimit(i, entries, entries[i], mediaEnd);
        if (capsLength) upper = std::min(upper, start + profile_.maxDuration);
    } else {
        const auto previous = previousNeighbour(entries, i);
        lower = previous ? entries[*previous].timeEnd + gap() : 0.0;
        if (capsLength) lower = std::max(lower, end - profile_.maxDuration);
        upper = end - minimum;
    }
    // When the limits cross, the lower one wins.
    const double time = stickySnap(std::max(lower, std::min(proposed, upper)), isEndEdge, lower, upper);

    (isEndEdge ? entries[i].timeEnd : entries[i].timeStart) = ataaLock_ ? frames().nearest(time) : time;
    setVisualDragTimes({{id, isEndEdge ? EntryTimes{start, time} : EntryTimes{time, end}}});
    quantizeToFrames({i}, entries, mediaEnd);
}

double TimelineDragState::rightResizeLimit(std::size_t position, const Entries& entries,
                                           const SubtitleEntry& entry, double mediaEnd) const {
    if (const auto next = nextInRow(entries, position, timelineRow(entry)))
        return entries[*next].timeStart - gap();
    if (entries.empty()) return mediaEnd;
    return std::max(mediaEnd, entries.back().timeEnd);
}

double TimelineDragState::stickySnap(double time, bool isEndEdge, double lower, double upper) {
    if (const auto lock = resizeSnapLock_) {
        if (std::abs(time - *lock) <= snapReleaseDistance) {
            setSnappedTime(*lock);
            return *lock;
        }
        setResizeSnapLock(std::nullopt);
        setSnappedTime(std::nullopt);
        return time;
    }
    const double snapped = snapTime(time, isEndEdge);
    if (snapped != time && lower <= snapped && snapped <= upper) {
        setSnappedTime(snapped);
        setResizeSnapLock(snapped);
        return snapped;
    }
    setSnappedTime(std::nullopt);
    return time;
}

} // namespace Shotmark
