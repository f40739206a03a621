/*
 * Shifts a set of subtitles by a fixed amount outside the entries passed in, and plays snap
 * haptics at a limited rate. shiftBlocks drops locked subtitles, runs the cascading or plain move
 * on a working copy, and returns a new list with the resulting times.
 */
#include "Shotmark/timeline/TimelineDragState.h"

#include <cmath>
#include <limits>
#include <unordered_map>

namespace Shotmark {

TimelineDragState::Entries TimelineDragState::shiftBlocks(const IDs& ids, const Entries& entries,
                                                          double delta, double mediaEnd) {
    std::unordered_map<Platform::Uuid, bool> lockedByID;
    for (const auto& entry : entries)
        lockedByID.emplace(entry.id, entry.isCascadeLocked);
    IDs movable;
    for (const auto& id : ids) {
        const auto found = lockedByID.find(id);
        // An id not found among the entries is kept as movable; only a known lock excludes one.
        if (found == lockedByID.end() || !found->second) movable.insert(id);
    }
    if (movable.empty() || !std::isfinite(delta)) return entries;
    // A NaN media end is treated as no limit.
    if (std::isnan(mediaEnd)) mediaEnd = std::numeric_limits<double>::infinity();

    DragEntries moved(entries);
    if (cascadeMode_)
        cascadeMoveBlocks(movable, moved, delta, mediaEnd);
    else
        moveBlocks(movable, moved, delta, mediaEnd);
    Entries shifted = entries;
    moved.applyTimesTo(shifted);
    return shifted;
}

void TimelineDragState::playSnapHaptic(double minimumInterval) {
    const std::string setting = defaults_.stringValue("hapticFeedback", "light");
    if (setting == "off") return;
    const double now = clock_.now();
    if (now - lastHapticWallTime_ < minimumInterval) return;
    // Recorded only when a haptic is played, so suppressed calls do not prolong the wait.
    setLastHapticWallTime(now);
    haptics_.perform(setting == "strong" ? HapticPattern::levelChange : HapticPattern::alignment);
}

} // namespace Shotmark
