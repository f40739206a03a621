#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Shotmark {

// Sums the squared samples of each of N equal buckets of a media duration and turns them into
// RMS levels scaled so that the loudest bucket is 1. Samples are addressed by their place on a grid
// of one sample rate, so that a bucket's sum does not depend on how its samples were cut into
// buffers: a file read in stretches on several threads gives exactly the levels of one pass.
class WaveformAccumulator {
public:
    static constexpr std::int64_t minimumBuckets = 8000;
    static constexpr std::int64_t maximumBuckets = 500000;

    // Sample n of the grid lies at `start + n / sampleRate` seconds of media time.
    struct Grid {
        int sampleRate = 8000;
        double start = 0;
    };
    // Grid places [begin, end); the default takes every place.
    struct Places {
        std::int64_t begin = std::numeric_limits<std::int64_t>::min();
        std::int64_t end = std::numeric_limits<std::int64_t>::max();
    };

    // The whole part of duration × rate, kept within 8000...500000; 0 for a duration that is not a
    // positive finite number.
    static std::int64_t bucketCount(double duration, double bucketsPerSecond);

    // Takes the samples of `places` that lie within the duration, and keeps the buckets they fall in.
    WaveformAccumulator(double duration, std::int64_t buckets, Grid grid, Places places);
    // Every place of the 8000 Hz grid that starts at 0.
    WaveformAccumulator(double duration, std::int64_t buckets);

    std::int64_t buckets() const { return buckets_; }
    const Grid& grid() const { return grid_; }

    // Samples on the grid from place `first`; those outside the accumulator's places add nothing.
    void add(std::int64_t first, std::span<const std::int16_t> samples);
    // Adds the sums of an accumulator of the same duration, bucket count and grid.
    void merge(const WaveformAccumulator& part);

    // RMS per bucket, unscaled; 0 for a bucket that received nothing. All N buckets.
    std::vector<float> levels() const;
    // The levels divided by their largest value (unchanged when every level is 0).
    static std::vector<float> normalized(std::vector<float> levels);
    static bool hasSignal(const std::vector<float>& levels);

private:
    double timeOf(std::int64_t place) const;
    std::int64_t bucketOf(std::int64_t place) const;
    // The first place whose time is `seconds` or later.
    std::int64_t firstPlaceAt(double seconds) const;
    // The first place of the bucket after `place`'s.
    std::int64_t nextBucketStart(std::int64_t place) const;

    double duration_;
    std::int64_t buckets_;
    double bucketsPerSecond_;
    Grid grid_;
    std::int64_t begin_ = 0; // the places taken, within the duration
    std::int64_t end_ = 0;
    std::int64_t firstBucket_ = 0; // the buckets kept: [firstBucket_, firstBucket_ + sums_.size())
    // Whole numbers: the sum of a bucket is exact, whatever the order its samples came in.
    std::vector<std::uint64_t> sums_;
    std::vector<std::int64_t> counts_;
};

} // namespace Shotmark
