#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Shotmark {

// The colour and block-luma histograms of one small BGRA frame, compared between consecutive frames.
struct FrameHistograms {
    static constexpr int binsPerChannel = 32;
    static constexpr int gridColumns = 4;
    static constexpr int gridRows = 3;
    static constexpr int blockBins = 16;
    static constexpr int blockCount = gridColumns * gridRows;

    // Red in bins 0-31, green in 32-63, blue in 64-95; each channel sums to 1.
    std::array<float, 3 * binsPerChannel> colour{};
    // One luma histogram per block, row-major from the top-left block, each summing to 1.
    std::array<std::array<float, blockBins>, blockCount> blocks{};

    // Samples every second pixel of every second row. Pixels are blue, green, red, alpha in memory.
    // A frame narrower than 4 or lower than 3 pixels has no block grid and gives zero histograms.
    static FrameHistograms of(const std::uint8_t* bgra, int width, int height, int stride);

    static float chiSquare(std::span<const float> a, std::span<const float> b);
};

} // namespace Shotmark
