/*
 * Converts between seconds, frame numbers and decimal rates, with each rate held as a whole-number
 * fraction.
 */
#include "Shotmark/export/FrameRate.h"

#include <cmath>

extern "C" {
#include <libavutil/rational.h>
}

namespace Shotmark {

std::int64_t FrameRate::nearestFrame(double seconds) const {
    return static_cast<std::int64_t>(std::llround(seconds * numerator / denominator));
}

FrameRate FrameRate::fromDecimal(double framesPerSecond) {
    if (!std::isfinite(framesPerSecond) || framesPerSecond <= 0 || framesPerSecond > 1000) return {};
    // 29.97 × 1.001 rounds to 30, and 30000/1001 lies within 0.001 of it; an exact 30 misses by
    // 0.03 and stays 30/1.
    const double ntscBase = std::round(framesPerSecond * 1.001);
    if (std::fabs(framesPerSecond - ntscBase * 1000.0 / 1001.0) < 0.001 &&
        std::fabs(framesPerSecond - ntscBase) > 0.001)
        return {static_cast<int>(ntscBase) * 1000, 1001};
    const AVRational rational = av_d2q(framesPerSecond, 100000);
    return {rational.num, rational.den};
}

} // namespace Shotmark
