#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/norms/SortedCutPoints.h"

namespace Shotmark {

// The danger zones beside each cut: an edge closer to a cut than the safety distance but not on it
// (within the tolerance). Usable only when the profile enables it with a safety of more than
// tolerance + 1 frames and there are cuts; the same gate as the norm check.
class CutSafety {
public:
    CutSafety(const ATAAProfile& profile, const SortedCutPoints& cuts);

    bool isActive() const { return active_; }
    // Seconds from a cut where the danger zone starts and ends.
    double tolerance() const { return tolerance_; }
    double safety() const { return safety_; }
    // With 1 ms of slack on the tolerance side; an edge on either boundary is outside.
    bool isInDangerZone(double seconds) const;

private:
    const SortedCutPoints& cuts_;
    bool active_;
    double tolerance_;
    double safety_;
};

} // namespace Shotmark
