#include "Shotmark/analysis/WaveformAccumulator.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

float sumOfSquares(std::span<const std::int16_t> samples) {
    float sum = 0;
    for (const std::int16_t sample : samples) {
        const auto value = static_cast<float>(sample);
        sum += value * value;
    }
    return sum;
}

} // namespace

std::int64_t WaveformAccumulator::bucketCount(double duration, double bucketsPerSecond) {
    const double wanted = std::trunc(duration * bucketsPerSecond);
    if (!(duration > 0) || !std::isfinite(wanted)) return 0;
    return static_cast<std::int64_t>(
        std::clamp(wanted, static_cast<double>(minimumBuckets), static_cast<double>(maximumBuckets)));
}

WaveformAccumulator::WaveformAccumulator(double duration, std::int64_t buckets)
    : duration_(duration), bucketsPerSecond_(static_cast<double>(buckets) / duration),
      sums_(static_cast<std::size_t>(buckets), 0.0f), counts_(static_cast<std::size_t>(buckets), 0) {}

void WaveformAccumulator::add(double pts, double bufferDuration, std::span<const std::int16_t> samples) {
    if (pts < 0 || pts >= duration_ || samples.empty() || sums_.empty()) return;
    const std::size_t count = samples.size();
    const double step = bufferDuration > 0 ? bufferDuration / static_cast<double>(count) : defaultSampleStep;
    const std::int64_t last = buckets() - 1;
    std::size_t i = 0;
    while (i < count) {
        const double time = pts + step * static_cast<double>(i);
        if (time >= duration_) break;
        const std::int64_t bucket = std::min(static_cast<std::int64_t>(time * bucketsPerSecond_), last);
        const double bucketEnd =
            bucket < last ? static_cast<double>(bucket + 1) / bucketsPerSecond_ : duration_;
        const double wanted = std::ceil((bucketEnd - time) / step);
        const std::size_t chunk =
            static_cast<std::size_t>(std::clamp(wanted, 1.0, static_cast<double>(count - i)));
        sums_[static_cast<std::size_t>(bucket)] += sumOfSquares(samples.subspan(i, chunk));
        counts_[static_cast<std::size_t>(bucket)] += static_cast<std::int32_t>(chunk);
        i += chunk;
    }
}

std::vector<float> WaveformAccumulator::levels() const {
    std::vector<float> result(sums_.size(), 0.0f);
    for (std::size_t i = 0; i < sums_.size(); ++i)
        if (counts_[i] >= 1) result[i] = std::sqrt(sums_[i] / static_cast<float>(counts_[i]));
    return result;
}

std::vector<float> WaveformAccumulator::normalized(std::vector<float> levels) {
    if (levels.empty()) return levels;
    const float loudest = *std::max_element(levels.begin(), levels.end());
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
