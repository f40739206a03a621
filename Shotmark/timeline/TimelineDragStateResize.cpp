#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineRow.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

std::optional<std::size_t> TimelineDragState::positionOf(Platform::Uuid id,
                                                         const DragEntries& entries) const {
    if (dragIndices_.size() == 1 && dragIndices_[0] < entries.size() && entries[dragIndices_[0]].id == id)
        return dragIndices_[0];
    // During a drag the press looked the id up in its index.
    if (liveEntries_) return std::nullopt;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == id) return i;
    return std::nullopt;
}

void TimelineDragState::resizeLeft(Platform::Uuid id, DragEntries& entries, double newIn, double mediaEnd) {
    resizeEdge(id, entries, newIn, mediaEnd, false);
}

void TimelineDragState::resizeRight(Platform::Uuid id, DragEntries& entries, double newOut, double mediaEnd) {
    resizeEdge(id, entries, newOut, mediaEnd, true);
}

void TimelineDragState::resizeEdge(Platform::Uuid id, DragEntries& entries, double proposed, double mediaEnd,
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

    auto& resized = entries.edit(i);
    (isEndEdge ? resized.timeEnd : resized.timeStart) = ataaLock_ ? frames().nearest(time) : time;
    landAndShow({i}, entries, mediaEnd, {{id, isEndEdge ? EntryTimes{start, time} : EntryTimes{time, end}}});
}

double TimelineDragState::rightResizeLimit(std::size_t position, const DragEntries& entries,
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
