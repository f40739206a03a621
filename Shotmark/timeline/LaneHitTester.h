#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/timeline/HitResult.h"
#include "Shotmark/timeline/LanePoint.h"
#include "Shotmark/timeline/LaneRect.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineSnapshot.h"

#include <cstddef>
#include <functional>
#include <set>
#include <vector>

namespace Shotmark {

// What lies under a point of the lane and which blocks a rectangle touches, for the lane's current
// subtitles, scale and scroll. Only the subtitles near the point or the rectangle are looked at,
// found through the stored subtitles' start-ordered sums. Pure: it changes nothing.
struct LaneHitTester {
    LaneHitTester(const std::vector<SubtitleEntry>& entries, const TimelineSnapshot& data,
                  const TimelineDragState::VisualTimes& visualTimes, double pixelsPerSecond,
                  double scrollOffset, double laneHeight)
        : entries(entries), data(data), visualTimes(visualTimes), pixelsPerSecond(pixelsPerSecond),
          scrollOffset(scrollOffset), laneHeight(laneHeight) {}

    // The lane's stored subtitles, whose times count but for those a drag moves, found by `visualTimes`.
    const std::vector<SubtitleEntry>& entries;
    // The lane's stored subtitles, with the half rows of split ones.
    const TimelineSnapshot& data;
    // Live times of dragged subtitles; they win over the stored times for the hit test.
    const TimelineDragState::VisualTimes& visualTimes;
    double pixelsPerSecond;
    double scrollOffset;
    double laneHeight;

    // The block part under a point below the ruler; of overlapping blocks the later one wins.
    HitResult hitTest(LanePoint point) const;
    // The subtitles whose full-band block at their own times meets `rect`.
    std::set<Platform::Uuid> marqueeSelection(const LaneRect& rect) const;
    // How many subtitles the last query looked at.
    std::size_t lookedAt() const { return lookedAt_; }

private:
    // The block of the subtitle at `place` at `times`; in the half rows of split subtitles when
    // `inRows`, else the full band.
    LaneRect blockRect(std::size_t place, EntryTimes times, bool inRows) const;
    // Each place of `entries` whose block may reach between x `left` and `right`, at its stored times.
    void forEachNear(double left, double right, const std::function<void(std::size_t)>& visit) const;

    mutable std::size_t lookedAt_ = 0;
};

} // namespace Shotmark
