#pragma once

#include <cstdint>

namespace Shotmark {

// A frame rate as an exact fraction, so that frame n starts at n × denominator / numerator seconds
// and every frame of a movie lasts the same.
struct FrameRate {
    int numerator = 25;
    int denominator = 1;

    double value() const { return static_cast<double>(numerator) / denominator; }
    double frameTime(std::int64_t frame) const {
        return static_cast<double>(frame) * denominator / numerator;
    }
    // The nearest whole frame to a time, halves away from zero.
    std::int64_t nearestFrame(double seconds) const;

    // The fraction of a rate given in decimals: the NTSC rates (29.97...) become n × 1000 / 1001;
    // none above 0 and finite gives 25.
    static FrameRate fromDecimal(double framesPerSecond);

    bool operator==(const FrameRate&) const = default;
};

} // namespace Shotmark
