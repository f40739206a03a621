#include "Shotmark/analysis/SoundPlacement.h"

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
        if (std::abs(off) <= followingSeconds)
            placed = Place{*next_, Join::follows};
        else
            placed =
                Place{*ownSeconds, off > holeSeconds || off < -jumpingSeconds ? Join::jumps : Join::moves};
    }
    if (placed) next_ = placed->seconds + lengthSeconds;
    return placed;
}

} // namespace Shotmark
