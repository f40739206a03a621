#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Shotmark {

// Sums the squared samples of each of N equal buckets of a media duration and turns them into
// RMS levels scaled so that the loudest bucket is 1.
class WaveformAccumulator {
public:
    static constexpr std::int64_t minimumBuckets = 8000;
    static constexpr std::int64_t maximumBuckets = 500000;
    static constexpr double defaultSampleStep = 1.0 / 8000;

    // The whole part of duration × rate, kept within 8000...500000; 0 for a duration that is not a
    // positive finite number.
    static std::int64_t bucketCount(double duration, double bucketsPerSecond);

    WaveformAccumulator(double duration, std::int64_t buckets);

    std::int64_t buckets() const { return static_cast<std::int64_t>(sums_.size()); }

    // One buffer of samples starting at `pts` seconds and lasting `bufferDuration` (0 or less: one
    // sample every 1/8000 s). A buffer that starts before 0 or at the duration or later adds nothing.
    void add(double pts, double bufferDuration, std::span<const std::int16_t> samples);

    // RMS per bucket, unscaled; 0 for a bucket that received nothing.
    std::vector<float> levels() const;
    // The levels divided by their largest value (unchanged when every level is 0).
    static std::vector<float> normalized(std::vector<float> levels);
    static bool hasSignal(const std::vector<float>& levels);

private:
    double duration_;
    double bucketsPerSecond_;
    std::vector<float> sums_;
    std::vector<std::int32_t> counts_;
};

} // namespace Shotmark
