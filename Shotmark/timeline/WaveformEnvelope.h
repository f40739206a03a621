#pragma once

#include <span>
#include <vector>

namespace Shotmark {

// The points of a mirrored waveform outline over a stretch of canvas: one point per level when levels
// are sparse; when more than one falls in a device pixel column, one point per column at the loudest
// of them, so that what is drawn follows the width, not the length of the programme.
struct WaveformEnvelope {
    struct Point {
        double x;
        double y;
    };

    // Where the waveform goes: levels spread over `seconds`, drawn from canvas x `left` over
    // `width` points of `columnsPerPoint` device pixels each, mirrored around `mid` with `amplitude`
    // for a full level.
    struct Placement {
        double seconds = 0;
        double pixelsPerSecond = 0;
        double left = 0;
        double width = 0;
        double columnsPerPoint = 1;
        double gain = 1;
        double mid = 0;
        double amplitude = 0;
    };

    std::vector<Point> upper;
    std::vector<Point> lower;
    // The points stand one per device pixel column, at its middle.
    bool perColumn = false;

    // No points for fewer than 2 levels, nothing to cover or nothing visible.
    static WaveformEnvelope compute(std::span<const float> levels, const Placement& placement);

private:
    void add(double x, float level, const Placement& placement);
    void addLevels(std::span<const float> levels, const Placement& placement, double slot);
    void addColumns(std::span<const float> levels, const Placement& placement, double slot);
};

} // namespace Shotmark
