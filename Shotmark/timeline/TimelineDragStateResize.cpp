/*
 * Resizes one subtitle by dragging its start or end. resizeEdge works out the range the edge may
 * take, clamps the proposed time to it, lets stickySnap hold it at a target, and lands it on a
 * frame. The entry receives the landed time while the view receives a smoother one. The snap lock
 * persists between calls, so each step of a drag depends on the one before.
 */
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineRow.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

// Tries the single dragged index first and checks its id, since the index may not fit this list.
// The linear search is used only when there are no live entries.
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

// Only the dragged edge moves, and only as far as its rules allow: a subtitle is never pushed into
// a neighbour, nor turned inside out, to meet a rule it cannot meet.
void TimelineDragState::resizeEdge(Platform::Uuid id, DragEntries& entries, double proposed, double mediaEnd,
                                   bool isEndEdge) {
    const auto position = positionOf(id, entries);
    if (!position) return;
    const std::size_t i = *position;
    const EntryTimes pressed = EntryTimes::of(entries[i]);
    // Taken before the edit below, so the limits rest on the entry's present times.
    const Limits limits = isEndEdge ? endLimits(i, entries, mediaEnd) : startLimits(i, entries);
    const double time = stickySnap(limits.clamp(proposed), isEndEdge, limits.lo, limits.hi);
    const double landed = edgeOnFrame(time, limits);
    auto& resized = entries.edit(i);
    (isEndEdge ? resized.timeEnd : resized.timeStart) = landed;
    const double shown = shownTime(time, landed);
    setVisualDragTimes({{id, isEndEdge ? EntryTimes{pressed.start, shown} : EntryTimes{shown, pressed.end}}});
}

// The earliest start follows from zero, the previous subtitle's end plus the gap and, with both
// switches on, the maximum duration; the latest leaves the minimum duration before the end.
TimelineDragState::Limits TimelineDragState::startLimits(std::size_t position,
                                                         const DragEntries& entries) const {
    const SubtitleEntry& entry = entries[position];
    Limits limits(entry.timeStart);
    limits.atLeast(0.0);
    if (const auto previous = previousNeighbour(entries, position))
        limits.atLeast(entries[*previous].timeEnd + gap());
    if (ataaLock_ && autoFit_) limits.atLeast(entry.timeEnd - profile_.maxDuration);
    limits.atMost(entry.timeEnd - minimumDuration(entry));
    return limits;
}

TimelineDragState::Limits TimelineDragState::endLimits(std::size_t position, const DragEntries& entries,
                                                       double mediaEnd) const {
    const SubtitleEntry& entry = entries[position];
    Limits limits(entry.timeEnd);
    limits.atLeast(entry.timeStart + minimumDuration(entry));
    limits.atMost(rightResizeLimit(position, entries, entry, mediaEnd));
    if (ataaLock_ && autoFit_) limits.atMost(entry.timeStart + profile_.maxDuration);
    return limits;
}

// Clamps in frame numbers, so rounding cannot carry the edge past a limit. At 25 fps, limits of
// 1.01 and 1.99 allow frames 26 to 49, so 1.99 lands on 49, or 1.96.
double TimelineDragState::edgeOnFrame(double time, const Limits& limits) const {
    if (!ataaLock_) return time;
    const FrameGrid grid = frames();
    const double first = grid.frameAtOrAfter(limits.lo);
    const double last = grid.frameAtOrBefore(limits.hi);
    // No whole frame fits between the limits, so the edge falls back to the time the limits were
    // built from.
    if (!(first <= last)) return limits.from;
    return grid.timeOfFrame(std::clamp(grid.nearestFrame(time), first, last));
}

// The next subtitle in the same row sets the limit, less the gap. Without one it is the media end,
// or the last entry's end if that is later.
double TimelineDragState::rightResizeLimit(std::size_t position, const DragEntries& entries,
                                           const SubtitleEntry& entry, double mediaEnd) const {
    if (const auto next = nextInRow(entries, position, timelineRow(entry)))
        return entries[*next].timeStart - gap();
    if (entries.empty()) return mediaEnd;
    return std::max(mediaEnd, entries.back().timeEnd);
}

// Once caught, the edge stays at the locked time until the pointer is more than
// snapReleaseDistance away. The call that releases it returns the raw time without looking for a
// new target, so the edge cannot be caught again at once.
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
    // A target outside the limits is ignored and sets no lock.
    if (snapped != time && lower <= snapped && snapped <= upper) {
        setSnappedTime(snapped);
        setResizeSnapLock(snapped);
        return snapped;
    }
    setSnappedTime(std::nullopt);
    return time;
}

} // namespace Shotmark
