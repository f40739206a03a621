#include "Shotmark/timeline/CutSafety.h"

#include "Shotmark/timeline/TimelineFrameRate.h"

namespace Shotmark {

CutSafety::CutSafety(const ATAAProfile& profile, const SortedCutPoints& cuts)
    : cuts_(cuts), active_(profile.cutSafetyEnabled &&
                           profile.cutToleranceFrames + 1 < profile.cutSafetyFrames && !cuts.empty()),
      tolerance_(static_cast<double>(profile.cutToleranceFrames) *
                 TimelineFrameRate::frameDuration(profile.fps)),
      safety_(static_cast<double>(profile.cutSafetyFrames) * TimelineFrameRate::frameDuration(profile.fps)) {}

namespace {
// Far below a frame: an edge on a boundary stays outside whatever the subtraction leaves over.
constexpr double boundaryAllowance = 1e-6;
} // namespace

bool CutSafety::isInDangerZone(double seconds) const {
    if (!active_) return false;
    const auto distance = cuts_.distanceToNearest(seconds);
    return distance && tolerance_ + 0.001 + boundaryAllowance < *distance &&
           *distance < safety_ - boundaryAllowance;
}

} // namespace Shotmark
