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

TEST(WaveformAccumulator, ABufferIsSplitAtBucketEnds) {
    // 400 s at 12000 buckets: 1/30 s each. 0.128 s of samples from 0.02 s feed buckets 0 to 4.
    WaveformAccumulator accumulator(400, 12000);
    accumulator.add(0.02, 0.128, constant(1024, 1000));
    const auto levels = accumulator.levels();
    EXPECT_EQ(filledBuckets(levels), 5u);
    for (int b = 0; b < 5; ++b)
        EXPECT_FLOAT_EQ(levels[b], 1000.0f) << b;
}

TEST(WaveformAccumulator, LevelsAreTheRootMeanSquareOfEachBucket) {
    WaveformAccumulator accumulator(400, 12000);
    // Bucket 3 gets 100 samples of 300 and 100 of -400: RMS = sqrt((90000 + 160000) / 2).
    accumulator.add(0.1, 100 / 8000.0, constant(100, 300));
    accumulator.add(0.1 + 100 / 8000.0, 100 / 8000.0, constant(100, -400));
    EXPECT_FLOAT_EQ(accumulator.levels()[3], std::sqrt(125000.0f));
}

TEST(WaveformAccumulator, BuffersOutsideTheDurationAddNothing) {
    WaveformAccumulator accumulator(400, 12000);
    accumulator.add(-0.01, 0.005, constant(40, 1000));
    accumulator.add(400, 0.005, constant(40, 1000));
    accumulator.add(401, 0.005, constant(40, 1000));
    EXPECT_FALSE(WaveformAccumulator::hasSignal(accumulator.levels()));
}

TEST(WaveformAccumulator, AChunkLoopStopsAtTheDuration) {
    // 0.01 s before the end, 0.02 s of samples: only the first half counts, in the last bucket.
    WaveformAccumulator accumulator(400, 12000);
    accumulator.add(399.99, 0.02, constant(160, 1000));
    const auto levels = accumulator.levels();
    EXPECT_EQ(filledBuckets(levels), 1u);
    EXPECT_GT(levels.back(), 0.0f);
}

TEST(WaveformAccumulator, ABufferWithoutDurationIsSteppedAtTheSampleRate) {
    // 800 samples at 1/8000 s cover 0.1 s: buckets 0, 1 and 2 of 1/30 s, and bucket 3 stays empty.
    WaveformAccumulator accumulator(400, 12000);
    accumulator.add(0, 0, constant(800, 500));
    const auto levels = accumulator.levels();
    EXPECT_EQ(filledBuckets(levels), 3u);
    EXPECT_EQ(levels[3], 0.0f);
}

TEST(WaveformAccumulator, NormalizedLevelsPeakAtOne) {
    const auto levels = WaveformAccumulator::normalized({0.0f, 250.0f, 1000.0f, 500.0f});
    EXPECT_EQ(levels, (std::vector<float>{0.0f, 0.25f, 1.0f, 0.5f}));
    EXPECT_EQ(WaveformAccumulator::normalized({0.0f, 0.0f}), (std::vector<float>{0.0f, 0.0f}));
}
