/*
 * Shifts a copy of a sample lane's subtitles and hangs it on a frame as the move in progress,
 * while the frame's own data keep the unshifted times.
 */
#include "SampleDrag.h"

namespace TimelineTesting {

namespace {

std::vector<Shotmark::SubtitleEntry> moved(const Shotmark::TimelineEntries& entries,
                                           const std::vector<std::size_t>& places, double shift) {
    std::vector<Shotmark::SubtitleEntry> list = entries.list();
    // The list is not sorted again after the shift, so each place still names the same subtitle.
    for (const std::size_t place : places) {
        list[place].timeStart += shift;
        list[place].timeEnd += shift;
    }
    return list;
}

} // namespace

// `spans` is built from `live`, so `live` must stay declared before it in the struct.
SampleDrag::SampleDrag(const SampleLane& sample, const std::vector<std::size_t>& dragged, double shift,
                       bool selected)
    : live(moved(sample.data.entries(), dragged, shift)), spans(live, {}), marked(dragged) {
    for (const std::size_t place : dragged)
        ids.insert(live[place].id);
    if (selected) selection = Shotmark::LaneSelection(ids, sample.data.entries());
}

// The returned frame points into this drag, which must outlive it.
Shotmark::LaneFrame SampleDrag::over(Shotmark::LaneFrame frame) const {
    frame.selection = &selection;
    frame.drag = {
        .liveEntries = &live, .liveSpans = &spans, .markedPlaces = marked, .dragIDs = &ids, .isMove = true};
    return frame;
}

} // namespace TimelineTesting
