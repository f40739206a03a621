/*
 * Turns clicks on the lane into edits by converting a view x to seconds and testing that time
 * against the cuts and subtitles in the state. A right click goes through menuItems, whose items
 * carry the time and id that choose later hands to a callback, while doubleClick calls its
 * callback directly. Callbacks are optional, so each is tested before it is called. The state
 * holds spans, so the lists behind them must stay alive while the handler is used.
 */
#include "Shotmark/timeline/CutPointClickHandler.h"

#include "Shotmark/timeline/FrameGrid.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "Platform/Localizer.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

double CutPointClickHandler::time(double x) const {
    if (!(state_.pixelsPerSecond > 0)) return 0;
    return (x + state_.scrollOffset) / state_.pixelsPerSecond;
}

double CutPointClickHandler::frameRounded(double t) const {
    return FrameGrid(state_.fps).nearest(t);
}

// Only the first cut at or after `t` and the one before it can be nearest. With cuts at 2 and 5,
// `t` = 3 gives 2, because 1 is less than 2; at 3.5 the strict comparison keeps 5.
std::optional<double> CutPointClickHandler::nearestCut(double t, double tolerance) const {
    const auto& cuts = state_.cutPoints;
    if (cuts.empty()) return std::nullopt;
    const auto after = std::lower_bound(cuts.begin(), cuts.end(), t);
    std::optional<double> best;
    if (after != cuts.end()) best = *after;
    if (after != cuts.begin()) {
        const double before = *std::prev(after);
        if (!best || std::abs(before - t) < std::abs(*best - t)) best = before;
    }
    // A list that is not empty has a cut on at least one side of `t`, so `best` is set here.
    if (std::abs(*best - t) > tolerance) return std::nullopt;
    return best;
}

// Both ends count as inside, so where spans 1 to 2 and 2 to 3 meet, `t` = 2 picks the one later in
// the list. The pointer refers into the state's entries and is null when no span holds `t`.
const SubtitleEntry* CutPointClickHandler::entryAt(double t) const {
    const auto& entries = state_.entries;
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [t](const SubtitleEntry& entry) {
        return entry.timeStart <= t && t <= entry.timeEnd;
    });
    return found != entries.rend() ? &*found : nullptr;
}

std::vector<CutPointClickHandler::MenuItem> CutPointClickHandler::menuItems(double x) const {
    namespace TimecodeFormatter = FramewrightCore::TimecodeFormatter;
    using Platform::Localizer;
    const double t = time(x);
    std::vector<MenuItem> items;
    if (state_.pixelsPerSecond > 0) {
        // The reach is in points, so it is divided by the scale: at 100 points per second, 20
        // points are 0.2 s.
        if (const auto cut = nearestCut(t, removalReach / state_.pixelsPerSecond)) {
            items.push_back({MenuItem::Kind::removeCut,
                             Localizer::text("contextMenu.removeCutAt ",
                                             {TimecodeFormatter::frameTimecode(*cut, state_.fps)}),
                             *cut, Platform::Uuid{}});
        }
    }
    if (state_.showSubtitleBlocks && state_.canSplit) {
        if (const SubtitleEntry* entry = entryAt(t)) {
            const double at = frameRounded(t);
            items.push_back({MenuItem::Kind::splitBlock,
                             Localizer::text("contextMenu.splitBlockAt ",
                                             {TimecodeFormatter::frameTimecode(at, state_.fps)}),
                             at, entry->id});
        }
    }
    return items;
}

void CutPointClickHandler::doubleClick(double x, double y, const TimelineCutActions& cuts,
                                       const TimelineEntryActions& entries) const {
    if (y <= state_.rulerHeight) {
        const double cut = frameRounded(time(x));
        // The range is tested after rounding: at 25 fps and a duration of 10.03 s, a click at
        // 10.03 s rounds to frame 251, which is 10.04 s, and adds nothing.
        if (cut >= 0 && cut <= state_.duration && cuts.onAddCutPoint) cuts.onAddCutPoint(cut);
        return;
    }
    if (!state_.showSubtitleBlocks || !entries.onBlockDoubleClick) return;
    if (const SubtitleEntry* entry = entryAt(time(x))) entries.onBlockDoubleClick(entry->id);
}

void CutPointClickHandler::choose(const MenuItem& item, const TimelineCutActions& cuts,
                                  const TimelineEntryActions& entries) {
    switch (item.kind) {
    case MenuItem::Kind::removeCut:
        if (cuts.onRemoveCutPoint) cuts.onRemoveCutPoint(item.time);
        return;
    case MenuItem::Kind::splitBlock:
        if (entries.onSplitAtTime) entries.onSplitAtTime(item.entryID, item.time);
        return;
    }
}

} // namespace Shotmark
