#include "Shotmark/timeline/WaveformEnvelope.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

WaveformEnvelope WaveformEnvelope::compute(std::span<const float> levels, const Placement& placement) {
    WaveformEnvelope envelope;
    const auto count = static_cast<long long>(levels.size());
    const double covered = placement.seconds * placement.pixelsPerSecond;
    if (count < 2 || !(covered > 0)) return envelope;
    const double slot = covered / static_cast<double>(count);
    const auto first =
        static_cast<long long>(std::max(placement.left / covered, 0.0) * static_cast<double>(count));
    const auto last =
        std::min(static_cast<long long>(std::min((placement.width + placement.left) / covered, 1.0) *
                                        static_cast<double>(count)) +
                     1,
                 count - 1);
    if (last - first <= 0) return envelope;
    const long long stride = std::max(1LL, static_cast<long long>(1.0 / slot));

    const auto add = [&](long long i) {
        const double x = slot * static_cast<double>(i) + slot / 2 - placement.left;
        const double level =
            std::min(placement.gain * static_cast<double>(levels[static_cast<std::size_t>(i)]), 1.0);
        envelope.upper.push_back({x, placement.mid - placement.amplitude * level});
        envelope.lower.push_back({x, placement.mid + placement.amplitude * level});
    };
    const std::size_t expected = static_cast<std::size_t>((last - first) / stride + 2);
    envelope.upper.reserve(expected);
    envelope.lower.reserve(expected);
    for (long long i = first; i <= last; i += stride)
        add(i);
    if ((last - first) % stride != 0) add(last);
    return envelope;
}

} // namespace Shotmark
