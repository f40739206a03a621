/*
 * Places sound frames one after another by comparing each frame's own time with the end of the
 * frame placed before it, the only state carried between calls.
 */
#include "Shotmark/analysis/SoundPlacement.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

std::optional<SoundPlacement::Place> SoundPlacement::place(std::optional<double> ownSeconds,
                                                           double lengthSeconds) {
    std::optional<Place> placed;
    if (!next_) {
        if (ownSeconds) placed = Place{*ownSeconds, Join::starts};
    } else if (!ownSeconds) {
        placed = Place{*next_, Join::follows};
    } else {
        const double off = *ownSeconds - *next_;
        // With a 0.05 s gap, a 0.02 s frame jumps (limit 0.04), but a 0.064 s frame only moves
        // (limit 0.065).
        const bool hole = off > std::max(holeSeconds, lengthSeconds + followingSeconds);
        if (std::abs(off) <= followingSeconds)
            placed = Place{*next_, Join::follows};
        else
            placed = Place{*ownSeconds, hole || off < -jumpingSeconds ? Join::jumps : Join::moves};
    }
    if (placed) next_ = placed->seconds + lengthSeconds;
    return placed;
}

} // namespace Shotmark
