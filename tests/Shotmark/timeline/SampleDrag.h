#pragma once

#include "SampleLane.h"

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/timeline/BlockSpanIndex.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneSelection.h"
#include "Shotmark/timeline/TimelineEntries.h"

#include <cstddef>
#include <vector>

namespace TimelineTesting {

// The subtitles at `dragged` (ascending) of a sample lane moved by `shift` seconds, as the lane shows
// a move; they are the selection when `selected`.
struct SampleDrag {
    SampleDrag(const SampleLane& sample, const std::vector<std::size_t>& dragged, double shift,
               bool selected);

    // `frame` drawn during this drag.
    Shotmark::LaneFrame over(Shotmark::LaneFrame frame) const;

    Shotmark::TimelineEntries live;
    Shotmark::BlockSpanIndex spans;
    std::vector<std::size_t> marked;
    Shotmark::TimelineEntries::IdSet ids;
    Shotmark::LaneSelection selection;
};

} // namespace TimelineTesting
