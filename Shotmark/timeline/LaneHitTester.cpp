#include "Shotmark/timeline/LaneHitTester.h"

#include "Shotmark/timeline/LaneMetrics.h"

#include <algorithm>

namespace Shotmark {

namespace {

constexpr double rowGap = 5.0;

} // namespace

LaneRect LaneHitTester::blockRect(const SubtitleEntry& entry, EntryTimes times, bool inRows) const {
    const double bandTop = LaneMetrics::rulerHeight + LaneMetrics::blockPad;
    const double bandHeight = laneHeight - LaneMetrics::rulerHeight - 2 * LaneMetrics::blockPad;
    LaneRect rect{
        times.start * pixelsPerSecond - scrollOffset, bandTop,
        std::max((times.end - times.start) * pixelsPerSecond, TimelineDragState::minBlockRenderWidth),
        bandHeight};
    if (inRows && splitIDs.contains(entry.id)) {
        rect.height = (bandHeight - rowGap) / 2;
        if (!entry.isTopPlaced()) rect.y = bandTop + rect.height + rowGap;
    }
    return rect;
}

HitResult LaneHitTester::hitTest(LanePoint point) const {
    if (point.y < LaneMetrics::rulerHeight || point.y > laneHeight) return HitResult::empty();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const auto live = visualTimes.find(it->id);
        const EntryTimes times =
            live != visualTimes.end() ? live->second : EntryTimes{it->timeStart, it->timeEnd};
        const LaneRect rect = blockRect(*it, times, true);
        const bool inside = rect.x <= point.x && point.x < rect.x + rect.width && rect.y <= point.y &&
                            point.y < rect.y + rect.height;
        if (!inside) continue;
        const double zone = std::max((TimelineDragState::minBlockHitWidth - rect.width) / 2, 0.0) +
                            TimelineDragState::handleHotZone;
        if (point.x - rect.x <= zone) return HitResult::leftHandle(it->id);
        if (rect.x + rect.width - point.x <= zone) return HitResult::rightHandle(it->id);
        return HitResult::body(it->id);
    }
    return HitResult::empty();
}

std::set<Platform::Uuid> LaneHitTester::marqueeSelection(const LaneRect& rect) const {
    std::set<Platform::Uuid> ids;
    for (const auto& entry : entries) {
        if (blockRect(entry, {entry.timeStart, entry.timeEnd}, false).intersects(rect)) ids.insert(entry.id);
    }
    return ids;
}

} // namespace Shotmark
