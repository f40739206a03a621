#include "Shotmark/analysis/WaveformAccumulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using Shotmark::WaveformAccumulator;

namespace {

std::vector<std::int16_t> constant(std::size_t count, std::int16_t value) {
    return std::vector<std::int16_t>(count, value);
}

std::size_t filledBuckets(const std::vector<float>& levels) {
    return static_cast<std::size_t>(
        std::count_if(levels.begin(), levels.end(), [](float l) { return l > 0; }));
}

} // namespace

TEST(WaveformAccumulator, BucketCountIsBoundedAndTruncated) {
    struct Case {
        double duration;
        std::int64_t buckets;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {{60, 8000}, {400, 12000}, {400.099, 12002}, {18000, 500000},
                          {0, 0},     {-3, 0},      {infinity, 0},    {std::nan(""), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        EXPECT_EQ(WaveformAccumulator::bucketCount(c.duration, 30.0), c.buckets);
    }
}

// 400 s at 12000 buckets: 1/30 s each, 266.67 places of the 8000 Hz grid.
TEST(WaveformAccumulator, ABufferIsSplitAtBucketEnds) {
    // 0.128 s of samples from 0.02 s feed buckets 0 to 4.
    WaveformAccumulator accumulator(400, 12000);
    accumulator.add(160, constant(1024, 1000));
    const auto levels = accumulator.levels();
    EXPECT_EQ(filledBuckets(levels), 5u);
    for (int b = 0; b < 5; ++b)
        EXPECT_FLOAT_EQ(levels[b], 1000.0f) << b;
}

TEST(WaveformAccumulator, LevelsAreTheRootMeanSquareOfEachBucket) {
    WaveformAccumulator accumulator(400, 12000);
    // Bucket 3 gets 100 samples of 300 and 100 of -400: RMS = sqrt((90000 + 160000) / 2).
    accumulator.add(800, constant(100, 300));
    accumulator.add(900, constant(100, -400));
    EXPECT_FLOAT_EQ(accumulator.levels()[3], std::sqrt(125000.0f));
}

TEST(WaveformAccumulator, OnlySamplesWithinTheDurationCount) {
    // A buffer across 0 and one across the end: only their halves inside count.
    WaveformAccumulator accumulator(400, 12000);
    accumulator.add(-80, constant(160, 1000));
    accumulator.add(400 * 8000 - 80, constant(160, 1000));
    accumulator.add(-1000, constant(500, 1000));
    accumulator.add(401 * 8000, constant(500, 1000));
    const auto levels = accumulator.levels();
    EXPECT_EQ(filledBuckets(levels), 2u);
    EXPECT_GT(levels.front(), 0.0f);
    EXPECT_GT(levels.back(), 0.0f);
}

TEST(WaveformAccumulator, TheGridStartMovesEveryPlace) {
    // The container's timeline starts at 1 s: place 8000 is the first sample of the media.
    WaveformAccumulator accumulator(400, 12000, {8000, -1.0}, {});
    accumulator.add(7990, constant(20, 1000));
    const auto levels = accumulator.levels();
    EXPECT_EQ(filledBuckets(levels), 1u);
    EXPECT_GT(levels[0], 0.0f);
}

// A file read in stretches must give the levels of one pass to the bit, however its samples were
// cut into buffers, and whichever stretch a bucket at a join got its samples from.
TEST(WaveformAccumulator, LevelsDoNotDependOnHowTheSamplesWereCut) {
    const WaveformAccumulator::Grid grid{8000, 0.37};
    const double duration = 1.2345; // 1.23 places per bucket: bucket ends fall between places
    std::vector<std::int16_t> samples(12000);
    std::uint32_t state = 12345;
    for (auto& sample : samples) {
        state = state * 1664525u + 1013904223u;
        sample = static_cast<std::int16_t>(state >> 16);
    }
    const std::int64_t first = -3000;
    WaveformAccumulator whole(duration, 8000, grid, {});
    whole.add(first, samples);

    WaveformAccumulator pieces(duration, 8000, grid, {});
    for (std::size_t at = 0, length = 1; at < samples.size(); at += length, length = length % 97 + 13)
        pieces.add(first + static_cast<std::int64_t>(at),
                   std::span(samples).subspan(at, std::min(length, samples.size() - at)));
    EXPECT_EQ(pieces.levels(), whole.levels());

    // Three stretches that each see every sample and keep only their own places.
    const std::int64_t joins[] = {std::numeric_limits<std::int64_t>::min(), 1001, 4567,
                                  std::numeric_limits<std::int64_t>::max()};
    WaveformAccumulator stretched(duration, 8000, grid, {});
    for (int k = 0; k < 3; ++k) {
        WaveformAccumulator stretch(duration, 8000, grid, {joins[k], joins[k + 1]});
        stretch.add(first, samples);
        stretched.merge(stretch);
    }
    EXPECT_EQ(stretched.levels(), whole.levels());
    EXPECT_EQ(filledBuckets(whole.levels()), 8000u);
}

TEST(WaveformAccumulator, NormalizedLevelsPeakAtOne) {
    const auto levels = WaveformAccumulator::normalized({0.0f, 250.0f, 1000.0f, 500.0f});
    EXPECT_EQ(levels, (std::vector<float>{0.0f, 0.25f, 1.0f, 0.5f}));
    EXPECT_EQ(WaveformAccumulator::normalized({0.0f, 0.0f}), (std::vector<float>{0.0f, 0.0f}));
}
