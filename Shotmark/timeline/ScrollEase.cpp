#include "Shotmark/timeline/ScrollEase.h"

#include <algorithm>

namespace Shotmark {

ScrollEase::ScrollEase(double from, double to, double startTime, double duration)
    : from_(from), to_(to), startTime_(startTime), duration_(duration) {}

double ScrollEase::offset(double now) const {
    if (!(duration_ > 0) || isFinished(now)) return to_;
    const double progress = std::clamp((now - startTime_) / duration_, 0.0, 1.0);
    // Quadratic ease-out: fast at first, settling on the target.
    const double eased = 1 - (1 - progress) * (1 - progress);
    return from_ + (to_ - from_) * eased;
}

} // namespace Shotmark
