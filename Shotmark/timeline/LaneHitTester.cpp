/*
 * Finds the subtitle part under a point and the subtitles a marquee touches. Both queries let
 * forEachNear pick candidates by time from the snapshot's span index, then test each blockRect
 * exactly in points. Only hitTest takes dragged subtitles at their visualTimes. Each query
 * restarts lookedAt_, which counts the places visited.
 */
#include "Shotmark/timeline/LaneHitTester.h"

#include "Shotmark/timeline/LaneMetrics.h"

#include <algorithm>
#include <optional>

namespace Shotmark {

namespace {

constexpr double rowGap = 5.0;

bool contains(const LaneRect& rect, LanePoint point) {
    return rect.x <= point.x && point.x < rect.x + rect.width && rect.y <= point.y &&
           point.y < rect.y + rect.height;
}

HitResult partHit(const LaneRect& rect, LanePoint point, Platform::Uuid id) {
    // A block 6 points narrower than the minimum hit width gets 3 more points in each zone. Where
    // the zones overlap, the left handle wins.
    const double zone = std::max((TimelineDragState::minBlockHitWidth - rect.width) / 2, 0.0) +
                        TimelineDragState::handleHotZone;
    if (point.x - rect.x <= zone) return HitResult::leftHandle(id);
    if (rect.x + rect.width - point.x <= zone) return HitResult::rightHandle(id);
    return HitResult::body(id);
}

} // namespace

LaneRect LaneHitTester::blockRect(std::size_t place, EntryTimes times, bool inRows) const {
    const SubtitleEntry& entry = entries[place];
    const double bandTop = LaneMetrics::rulerHeight + LaneMetrics::blockPad;
    const double bandHeight = laneHeight - LaneMetrics::rulerHeight - 2 * LaneMetrics::blockPad;
    LaneRect rect{
        times.start * pixelsPerSecond - scrollOffset, bandTop,
        std::max((times.end - times.start) * pixelsPerSecond, TimelineDragState::minBlockRenderWidth),
        bandHeight};
    if (inRows && data.entries().isSplit(place)) {
        // A band 65 points high gives two rows of 30 with the gap between them; top-placed
        // subtitles keep the upper one.
        rect.height = (bandHeight - rowGap) / 2;
        if (!entry.isTopPlaced()) rect.y = bandTop + rect.height + rowGap;
    }
    return rect;
}

void LaneHitTester::forEachNear(double left, double right,
                                const std::function<void(std::size_t)>& visit) const {
    if (!(pixelsPerSecond > 0)) return;
    // A point of slack on each side; the callers test the blocks exactly.
    const double slack = 1 / pixelsPerSecond;
    // Very short blocks are drawn wider than their times, so one that ended up to this long before
    // the left edge may still reach it.
    const double reach = TimelineDragState::minBlockRenderWidth / pixelsPerSecond;
    const auto& spans = data.blockSpans();
    const std::size_t end = spans.firstStartingAtOrAfter((right + scrollOffset) / pixelsPerSecond + slack, 0);
    // Capped because the index may cover more places than entries holds.
    spans.forEachEndingAfter(0, std::min(end, entries.size()),
                             (left + scrollOffset) / pixelsPerSecond - reach - slack, [&](std::size_t place) {
                                 ++lookedAt_;
                                 visit(place);
                             });
}

HitResult LaneHitTester::hitTest(LanePoint point) const {
    lookedAt_ = 0;
    if (point.y < LaneMetrics::rulerHeight || point.y > laneHeight) return HitResult::empty();
    std::optional<std::size_t> winner;
    const auto consider = [&](std::size_t place, EntryTimes times) {
        // The highest place wins whatever the order of visits, so dragged blocks can be considered
        // last.
        if (contains(blockRect(place, times, true), point) && (!winner || place > *winner)) winner = place;
    };
    forEachNear(point.x, point.x, [&](std::size_t place) {
        const SubtitleEntry& entry = entries[place];
        // The index knows only the snapshot's times, so dragged blocks are skipped here and tested
        // at their drawn times below.
        if (!visualTimes.contains(entry.id)) consider(place, {entry.timeStart, entry.timeEnd});
    });
    for (const auto& [id, times] : visualTimes) {
        const auto place = data.entries().indexOf(id);
        if (place && *place < entries.size()) consider(*place, times);
    }
    if (!winner) return HitResult::empty();
    const SubtitleEntry& entry = entries[*winner];
    const auto live = visualTimes.find(entry.id);
    const EntryTimes times =
        live != visualTimes.end() ? live->second : EntryTimes{entry.timeStart, entry.timeEnd};
    return partHit(blockRect(*winner, times, true), point, entry.id);
}

std::set<Platform::Uuid> LaneHitTester::marqueeSelection(const LaneRect& rect) const {
    lookedAt_ = 0;
    std::set<Platform::Uuid> ids;
    forEachNear(rect.x, rect.x + rect.width, [&](std::size_t place) {
        const SubtitleEntry& entry = entries[place];
        // Uses the full band height and the stored times, so a marquee over either row of a split
        // block selects it.
        if (blockRect(place, {entry.timeStart, entry.timeEnd}, false).intersects(rect)) ids.insert(entry.id);
    });
    return ids;
}

} // namespace Shotmark
