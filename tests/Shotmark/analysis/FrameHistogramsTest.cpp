/*
 * Checks the histograms of painted frames, and the two distances made from them, against values
 * worked out by hand. Frame fills a BGRA buffer through a callback and hands it to
 * FrameHistograms::of; tests then read bins directly or compare two results. The usual 160 × 90
 * size divides evenly into 4 × 3 blocks of 40 × 30.
 */
#include "Shotmark/analysis/FrameHistograms.h"
#include "Shotmark/analysis/ShotmarkDetector.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

using Shotmark::FrameHistograms;
using Shotmark::ShotmarkDetector;

namespace {

struct Pixel {
    std::uint8_t red, green, blue;
};

// A BGRA frame with a few bytes of padding at the end of each row, as decoders deliver them.
struct Frame {
    int width;
    int height;
    int stride;
    std::vector<std::uint8_t> bytes;

    Frame(int w, int h, const std::function<Pixel(int x, int y)>& paint)
        : width(w), height(h), stride(4 * w + 16) {
        // The row padding keeps 0xEE, so a reader that ignored the stride would pull these bytes
        // into its bins.
        bytes.assign(static_cast<std::size_t>(stride) * h, 0xEE);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Pixel p = paint(x, y);
                // At width 160 the stride is 656, so pixel (2, 1) starts at byte 656 + 8 = 664.
                std::uint8_t* out = &bytes[static_cast<std::size_t>(y) * stride + 4 * x];
                out[0] = p.blue, out[1] = p.green, out[2] = p.red, out[3] = 255;
            }
    }
    FrameHistograms histograms() const { return FrameHistograms::of(bytes.data(), width, height, stride); }
};

Frame flat(Pixel colour) {
    return Frame(160, 90, [colour](int, int) { return colour; });
}

} // namespace

TEST(FrameHistograms, FlatColourFillsOneBinPerChannelAndNormalises) {
    const auto h = flat({8, 16, 255}).histograms();
    // Red, green and blue bins start at 0, 32 and 64, with 8 levels to a bin: 8 / 8 = 1, 16 / 8 =
    // 2, and 255 / 8 gives 31.
    EXPECT_FLOAT_EQ(h.colour[1], 1.0f);
    EXPECT_FLOAT_EQ(h.colour[32 + 2], 1.0f);
    EXPECT_FLOAT_EQ(h.colour[64 + 31], 1.0f);
    // Each channel sums to 1 whatever the frame size, so the three make 3.
    EXPECT_FLOAT_EQ(std::accumulate(h.colour.begin(), h.colour.end(), 0.0f), 3.0f);
    // Luma 0.299 × 8 + 0.587 × 16 + 0.114 × 255 = 40.8 falls in bin 2 of 16.
    for (const auto& block : h.blocks)
        EXPECT_FLOAT_EQ(block[2], 1.0f);
}

TEST(FrameHistograms, BlocksAreRowMajorFromTheTopLeft) {
    // White only in the second column of the bottom row: x 40-79, y 60-89.
    const Frame frame(160, 90, [](int x, int y) {
        const bool lit = x >= 40 && x < 80 && y >= 60;
        return lit ? Pixel{255, 255, 255} : Pixel{0, 0, 0};
    });
    const auto h = frame.histograms();
    for (int block = 0; block < FrameHistograms::blockCount; ++block) {
        SCOPED_TRACE(block);
        // Block 9 is row 2, column 1 of a grid four wide: 2 × 4 + 1. White falls in the last of
        // the 16 luma bins, black in the first.
        EXPECT_FLOAT_EQ(h.blocks[block][block == 9 ? 15 : 0], 1.0f);
    }
}

TEST(FrameHistograms, OnlyEverySecondRowAndColumnIsSampled) {
    const auto odd = Frame(160, 90, [](int x, int y) {
        return (x % 2 || y % 2) ? Pixel{255, 255, 255} : Pixel{0, 0, 0};
    });
    // Only pixels with both coordinates even are black, so full weight in red bin 0 shows that no
    // white pixel was read.
    EXPECT_FLOAT_EQ(odd.histograms().colour[0], 1.0f);
}

TEST(FrameHistograms, FramesTooSmallForTheGridGiveZeroHistograms) {
    const auto h = Frame(3, 2, [](int, int) { return Pixel{255, 255, 255}; }).histograms();
    // The exact 0 also rules out NaN, which dividing zero by a zero sample count would give.
    EXPECT_EQ(std::accumulate(h.colour.begin(), h.colour.end(), 0.0f), 0.0f);
}

TEST(FrameHistograms, ChiSquareUsesTheShorterHistogramAndSkipsEmptyBins) {
    // The fourth value has no partner in b; compared with zero it would add 81 / 9 = 9. The third
    // bin is zero in both, where the division would be 0 / 0.
    const std::vector<float> a = {0.5f, 0.5f, 0.0f, 9.0f};
    const std::vector<float> b = {1.0f, 0.0f, 0.0f};
    // (0.5)² / 1.5 + (0.5)² / 0.5
    EXPECT_FLOAT_EQ(FrameHistograms::chiSquare(a, b), 0.25f / 1.5f + 0.5f);
}

TEST(FrameHistograms, IdenticalFramesScoreZero) {
    const auto a = flat({120, 40, 10}).histograms();
    EXPECT_EQ(FrameHistograms::chiSquare(a.colour, a.colour), 0.0f);
    EXPECT_EQ(ShotmarkDetector::blockChangeRatio(a, a), 0.0f);
}

TEST(FrameHistograms, BlackAfterWhiteIsTheLargestChange) {
    const auto white = flat({255, 255, 255}).histograms();
    const auto black = flat({0, 0, 0}).histograms();
    // In each channel the whole weight moves from the last bin to the first, giving 1² / 1 + 1² /
    // 1 = 2, and three channels make 6.
    EXPECT_FLOAT_EQ(FrameHistograms::chiSquare(white.colour, black.colour), 6.0f);
    EXPECT_FLOAT_EQ(ShotmarkDetector::blockChangeRatio(white, black), 1.0f);
}

TEST(FrameHistograms, BlockChangeRatioCountsTheChangedBlocks) {
    // The top row of blocks (y < 30) turns white: 4 of 12 blocks change.
    const auto before = flat({0, 0, 0}).histograms();
    const auto after = Frame(160, 90, [](int, int y) {
        // The edge at 30 is a block boundary, 90 / 3, so no block mixes black and white.
        return y < 30 ? Pixel{255, 255, 255} : Pixel{0, 0, 0};
    });
    EXPECT_FLOAT_EQ(ShotmarkDetector::blockChangeRatio(before, after.histograms()), 4.0f / 12.0f);
}
