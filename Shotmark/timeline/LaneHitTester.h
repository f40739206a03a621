#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/timeline/HitResult.h"
#include "Shotmark/timeline/LanePoint.h"
#include "Shotmark/timeline/LaneRect.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineEntries.h"

#include <set>
#include <vector>

namespace Shotmark {

// What lies under a point of the lane and which blocks a rectangle touches, for the lane's current
// subtitles, scale and scroll. Pure: it changes nothing.
struct LaneHitTester {
    // The list walked: the drag's live list during a drag, else the lane's subtitles.
    const std::vector<SubtitleEntry>& entries;
    // Subtitles drawn in half rows.
    const TimelineEntries::IdSet& splitIDs;
    // Live times of dragged subtitles; they win over the stored times for the hit test.
    const TimelineDragState::VisualTimes& visualTimes;
    double pixelsPerSecond = 0.0;
    double scrollOffset = 0.0;
    double laneHeight = 0.0;

    // The block part under a point below the ruler; of overlapping blocks the later one wins.
    HitResult hitTest(LanePoint point) const;
    // The subtitles whose full-band block at their stored times meets `rect`.
    std::set<Platform::Uuid> marqueeSelection(const LaneRect& rect) const;

private:
    // The block at `times`; in the half rows of split subtitles when `inRows`, else the full band.
    LaneRect blockRect(const SubtitleEntry& entry, EntryTimes times, bool inRows) const;
};

} // namespace Shotmark
