#pragma once

#include <span>
#include <vector>

namespace Shotmark {

// The points of a mirrored waveform outline over a stretch of canvas: one point per level slot
// when levels are sparse, about one per point of width when they are dense.
struct WaveformEnvelope {
    struct Point {
        double x;
        double y;
    };

    // Where the waveform goes: levels spread over `seconds`, drawn from canvas x `left` over
    // `width` points, mirrored around `mid` with `amplitude` for a full level.
    struct Placement {
        double seconds = 0;
        double pixelsPerSecond = 0;
        double left = 0;
        double width = 0;
        double gain = 1;
        double mid = 0;
        double amplitude = 0;
    };

    std::vector<Point> upper;
    std::vector<Point> lower;

    // No points for fewer than 2 levels, nothing to cover or nothing visible.
    static WaveformEnvelope compute(std::span<const float> levels, const Placement& placement);
};

} // namespace Shotmark
