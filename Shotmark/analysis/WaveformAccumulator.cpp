/*
 * Reduces sound samples to one root-mean-square level per time bucket. Samples are addressed by
 * their place on a grid of fixed rate, and an accumulator keeps sums only for the buckets its
 * range of places touches. Parts of the sound can thus be summed apart and merged into an
 * accumulator covering them before the levels are taken. Bucket borders are settled in whole
 * places, so every path assigns a sample to the same bucket.
 */
#include "Shotmark/analysis/WaveformAccumulator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Shotmark {

namespace {

// A 16-bit sample squared is at most 2^30, which fits 32 bits; the 64-bit sum has room for
// billions of them.
std::uint64_t sumOfSquares(std::span<const std::int16_t> samples) {
    std::uint64_t sum = 0;
    for (const std::int16_t sample : samples)
        sum += static_cast<std::uint64_t>(static_cast<std::int32_t>(sample) * sample);
    return sum;
}

} // namespace

std::int64_t WaveformAccumulator::bucketCount(double duration, double bucketsPerSecond) {
    const double wanted = std::trunc(duration * bucketsPerSecond);
    // Written as a negation so that a NaN duration also gives no buckets; an infinite product is
    // refused before the cast, which could not represent it.
    if (!(duration > 0) || !std::isfinite(wanted)) return 0;
    return static_cast<std::int64_t>(
        std::clamp(wanted, static_cast<double>(minimumBuckets), static_cast<double>(maximumBuckets)));
}

WaveformAccumulator::WaveformAccumulator(double duration, std::int64_t buckets, Grid grid, Places places)
    : duration_(duration), buckets_(std::max<std::int64_t>(buckets, 0)),
      bucketsPerSecond_(static_cast<double>(buckets) / duration), grid_(grid) {
    if (buckets_ == 0 || !(duration > 0) || grid.sampleRate <= 0) return;
    // The range is cut to the places whose times lie from 0 up to, but not including, the
    // duration.
    const std::int64_t begin = std::max(places.begin, firstPlaceAt(0));
    const std::int64_t end = std::min(places.end, firstPlaceAt(duration));
    if (begin >= end) return;
    begin_ = begin;
    end_ = end;
    firstBucket_ = bucketOf(begin_);
    // Both end buckets count: places reaching from bucket 10 to bucket 14 keep 5 entries, the
    // first standing for bucket 10.
    const auto kept = static_cast<std::size_t>(bucketOf(end_ - 1) - firstBucket_ + 1);
    sums_.assign(kept, 0);
    counts_.assign(kept, 0);
}

WaveformAccumulator::WaveformAccumulator(double duration, std::int64_t buckets)
    : WaveformAccumulator(duration, buckets, Grid{}, Places{}) {}

double WaveformAccumulator::timeOf(std::int64_t place) const {
    return grid_.start + static_cast<double>(place) / grid_.sampleRate;
}

std::int64_t WaveformAccumulator::bucketOf(std::int64_t place) const {
    const auto bucket = static_cast<std::int64_t>(timeOf(place) * bucketsPerSecond_);
    return std::clamp<std::int64_t>(bucket, 0, buckets_ - 1);
}

// The first place at or after a time. The rounded-up product can be off by floating-point error,
// so the loops step until timeOf itself agrees; at 48000 Hz from a start of 0, 0.5 s gives place
// 24000.
std::int64_t WaveformAccumulator::firstPlaceAt(double seconds) const {
    auto place = static_cast<std::int64_t>(std::ceil((seconds - grid_.start) * grid_.sampleRate));
    while (timeOf(place) < seconds)
        ++place;
    while (timeOf(place - 1) >= seconds)
        --place;
    return place;
}

std::int64_t WaveformAccumulator::nextBucketStart(std::int64_t place) const {
    const std::int64_t bucket = bucketOf(place);
    // The last bucket also takes whatever bucketOf clamps into it, so it runs to the end of the
    // range.
    if (bucket == buckets_ - 1) return end_;
    const double bucketEnd = static_cast<double>(bucket + 1) / bucketsPerSecond_;
    auto next = std::max(place + 1, firstPlaceAt(bucketEnd));
    // The time a bucket ends and the bucket a time falls in are rounded apart: the bucket decides.
    while (bucketOf(next) <= bucket)
        ++next;
    while (next - 1 > place && bucketOf(next - 1) > bucket)
        --next;
    return next;
}

void WaveformAccumulator::add(std::int64_t first, std::span<const std::int16_t> samples) {
    // Samples outside the range are ignored: with begin_ at 100, 50 samples from place 80 are read
    // from offset 20 on, for places 100 to 129.
    std::int64_t place = std::max(first, begin_);
    const std::int64_t stop = std::min(first + static_cast<std::int64_t>(samples.size()), end_);
    while (place < stop) {
        const auto kept = static_cast<std::size_t>(bucketOf(place) - firstBucket_);
        // Adding bucket by bucket finds the border once per chunk instead of once per sample; the
        // result is always past place, so the loop advances.
        const std::int64_t chunkEnd = std::min(nextBucketStart(place), stop);
        const auto chunk = samples.subspan(static_cast<std::size_t>(place - first),
                                           static_cast<std::size_t>(chunkEnd - place));
        sums_[kept] += sumOfSquares(chunk);
        counts_[kept] += static_cast<std::int64_t>(chunk.size());
        place = chunkEnd;
    }
}

// The part's buckets must lie within those kept here, since the index is not checked. A bucket
// shared by two parts comes out right because sums and counts are added, not levels, and whole
// numbers make the order of merging irrelevant.
void WaveformAccumulator::merge(const WaveformAccumulator& part) {
    assert(part.buckets_ == buckets_ && part.grid_.sampleRate == grid_.sampleRate);
    for (std::size_t i = 0; i < part.sums_.size(); ++i) {
        const auto kept = static_cast<std::size_t>(part.firstBucket_ - firstBucket_) + i;
        sums_[kept] += part.sums_[i];
        counts_[kept] += part.counts_[i];
    }
}

// Covers the whole duration, not just the kept buckets; those without samples stay 0. Samples of 3
// and 4 give the root of 25 / 2, about 3.54.
std::vector<float> WaveformAccumulator::levels() const {
    std::vector<float> result(static_cast<std::size_t>(buckets_), 0.0f);
    for (std::size_t i = 0; i < sums_.size(); ++i)
        if (counts_[i] >= 1)
            result[static_cast<std::size_t>(firstBucket_) + i] = static_cast<float>(
                std::sqrt(static_cast<double>(sums_[i]) / static_cast<double>(counts_[i])));
    return result;
}

std::vector<float> WaveformAccumulator::normalized(std::vector<float> levels) {
    if (levels.empty()) return levels;
    const float loudest = *std::max_element(levels.begin(), levels.end());
    // Silence is returned unchanged, as there is no peak to divide by.
    if (loudest > 0) {
        const float factor = 1.0f / loudest;
        for (float& level : levels)
            level *= factor;
    }
    return levels;
}

bool WaveformAccumulator::hasSignal(const std::vector<float>& levels) {
    return std::any_of(levels.begin(), levels.end(), [](float level) { return level > 0; });
}

} // namespace Shotmark
