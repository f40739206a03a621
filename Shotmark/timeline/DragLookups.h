#pragma once

#include "Shotmark/timeline/BlockSpanIndex.h"
#include "Shotmark/timeline/DragEntries.h"
#include "Shotmark/timeline/EntryTimes.h"
#include "Shotmark/timeline/TimelineEntries.h"
#include "Shotmark/timeline/TimelineSnapshot.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Shotmark {

// What the lane draws of the subtitles during a drag, kept in step with the drag engine's live list:
// the press's lookups and sums (without levels), patched at each move where the move changed them
// instead of made again for the whole list. Made once per drag.
class DragLookups {
public:
    // `press` holds the list as it was at the press; `live` is the drag engine's list over it, which
    // the engine changes in place and which outlives this.
    DragLookups(TimelineSnapshot press, const DragEntries& live);
    DragLookups(const DragLookups&) = delete;
    DragLookups& operator=(const DragLookups&) = delete;

    // Follows the live list after a move; `moved` holds the places whose times may differ from the
    // press's, ascending.
    void follow(std::span<const std::size_t> moved);

    // Whether this follows the list `live`.
    bool follows(const DragEntries& live) const { return &live == &live_; }
    const TimelineEntries& entries() const { return entries_; }
    const BlockSpanIndex& spans() const { return spans_; }
    // The subtitles the last `follow` looked at.
    std::size_t visited() const { return visited_; }

private:
    void followWhole(std::span<const std::size_t> moved);
    void followPlaces(std::span<const std::size_t> moved, const std::vector<std::size_t>& places);
    EntryTimes shownTimes(std::size_t place) const;
    void remember(std::span<const std::size_t> moved);

    TimelineSnapshot press_;
    const DragEntries& live_;
    std::shared_ptr<TimelineEntries::Lookups> lookups_;
    TimelineEntries entries_;
    BlockSpanIndex spans_;
    // The places shown at the times of the last move rather than the press's, ascending, and those
    // times.
    std::vector<std::size_t> shown_;
    std::vector<EntryTimes> shownTimes_;
    std::size_t visited_ = 0;
};

} // namespace Shotmark
