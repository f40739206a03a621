/*
 * Reduces a small BGRA frame to colour and per-block luma histograms and measures how far two
 * histograms lie apart. One pass gathers raw counts, which are then divided by the number of
 * samples, so the frame size drops out of the comparison.
 */
#include "Shotmark/analysis/FrameHistograms.h"

#include <algorithm>

namespace Shotmark {

namespace {

constexpr int colourBin(std::uint8_t value) {
    return value / 8;
}

int lumaBin(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // The weights sum to 1, so white gives about 255 and 255 / 256 * 16 = 15.9, bin 15.
    const float luma = 0.299f * red + 0.587f * green + 0.114f * blue;
    return std::min(static_cast<int>(luma / 256.0f * 16.0f), 15);
}

void scale(std::span<float> bins, float factor) {
    for (float& bin : bins)
        bin *= factor;
}

} // namespace

FrameHistograms FrameHistograms::of(const std::uint8_t* bgra, int width, int height, int stride) {
    FrameHistograms result;
    const int blockWidth = width / gridColumns;
    const int blockHeight = height / gridRows;
    if (!bgra || blockWidth <= 0 || blockHeight <= 0) return result;

    std::array<int, blockCount> blockSamples{};
    int total = 0;
    for (int y = 0; y < height; y += 2) {
        const std::uint8_t* row = bgra + static_cast<std::ptrdiff_t>(y) * stride;
        // Rows left over by the integer division join the last block row: at height 50 a block has
        // 16 rows, and row 48 would give index 3 without the min.
        const int blockRow = std::min(y / blockHeight, gridRows - 1);
        for (int x = 0; x < width; x += 2) {
            const std::uint8_t* pixel = row + 4 * x;
            const std::uint8_t blue = pixel[0], green = pixel[1], red = pixel[2];
            result.colour[colourBin(red)] += 1;
            result.colour[binsPerChannel + colourBin(green)] += 1;
            result.colour[2 * binsPerChannel + colourBin(blue)] += 1;
            const int block = blockRow * gridColumns + std::min(x / blockWidth, gridColumns - 1);
            result.blocks[block][lumaBin(red, green, blue)] += 1;
            ++blockSamples[block];
            ++total;
        }
    }
    if (total > 0) scale(result.colour, 1.0f / static_cast<float>(total));
    // At width 4 a block is one pixel wide and the step of two misses every other block; such
    // blocks stay zero instead of dividing by 0.
    for (int block = 0; block < blockCount; ++block)
        if (blockSamples[block] > 0)
            scale(result.blocks[block], 1.0f / static_cast<float>(blockSamples[block]));
    return result;
}

float FrameHistograms::chiSquare(std::span<const float> a, std::span<const float> b) {
    float distance = 0;
    const std::size_t count = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        const float sum = a[i] + b[i];
        // Bins empty in both histograms would give 0 / 0.
        if (sum > 0) {
            const float difference = a[i] - b[i];
            distance += difference * difference / sum;
        }
    }
    return distance;
}

} // namespace Shotmark
