#include "Shotmark/timeline/CutSafety.h"

#include "Shotmark/timeline/TimelineFrameRate.h"

namespace Shotmark {

CutSafety::CutSafety(const ATAAProfile& profile, const SortedCutPoints& cuts)
    : cuts_(cuts), active_(profile.cutSafetyEnabled &&
                           profile.cutToleranceFrames + 1 < profile.cutSafetyFrames && !cuts.empty()),
      tolerance_(static_cast<double>(profile.cutToleranceFrames) *
                 TimelineFrameRate::frameDuration(profile.fps)),
      safety_(static_cast<double>(profile.cutSafetyFrames) * TimelineFrameRate::frameDuration(profile.fps)) {}

bool CutSafety::isInDangerZone(double seconds) const {
    if (!active_) return false;
    const auto distance = cuts_.distanceToNearest(seconds);
    return distance && tolerance_ + 0.001 < *distance && *distance < safety_;
}

} // namespace Shotmark
