/*
 * Turns levels into an upper and a lower outline in canvas coordinates. compute works out the
 * width of one level's slot, then lets addLevels or addColumns walk the visible stretch. Both go
 * through add, which pushes one point to each list, so the two stay equally long and share their x
 * values.
 */
#include "Shotmark/timeline/WaveformEnvelope.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

WaveformEnvelope WaveformEnvelope::compute(std::span<const float> levels, const Placement& placement) {
    WaveformEnvelope envelope;
    const double covered = placement.seconds * placement.pixelsPerSecond;
    // The negated comparisons also turn away NaN, and a positive covered width keeps slot above
    // zero for the divisions that follow.
    if (levels.size() < 2 || !(covered > 0) || !(placement.columnsPerPoint > 0)) return envelope;
    const double slot = covered / static_cast<double>(levels.size());
    // 100 s at 10 points per second over 4000 levels make slots of 0.25 points; at 2 columns per
    // point that is half a column, so columns are used. With 400 levels a slot spans 5 columns and
    // each level gets its own point.
    if (slot * placement.columnsPerPoint < 1)
        envelope.addColumns(levels, placement, slot);
    else
        envelope.addLevels(levels, placement, slot);
    if (envelope.upper.size() < 2) return {};
    return envelope;
}

void WaveformEnvelope::add(double x, float level, const Placement& placement) {
    // The cap stops a high gain from pushing the outline beyond the amplitude.
    const double shown = std::min(placement.gain * static_cast<double>(level), 1.0);
    upper.push_back({x, placement.mid - placement.amplitude * shown});
    lower.push_back({x, placement.mid + placement.amplitude * shown});
}

// Each level in the middle of its slot, from the one at the left edge to one past the right edge.
void WaveformEnvelope::addLevels(std::span<const float> levels, const Placement& placement, double slot) {
    const auto count = static_cast<long long>(levels.size());
    const auto first = static_cast<long long>(std::max(placement.left / slot, 0.0));
    const auto last =
        std::min(static_cast<long long>((placement.width + placement.left) / slot) + 1, count - 1);
    // Scrolled past the last level, first exceeds last, nothing is added and compute returns an
    // empty envelope.
    for (long long i = first; i <= last; ++i)
        add(slot * static_cast<double>(i) + slot / 2 - placement.left, levels[static_cast<std::size_t>(i)],
            placement);
}

// Each device pixel column that levels reach, at the loudest level in it.
void WaveformEnvelope::addColumns(std::span<const float> levels, const Placement& placement, double slot) {
    const double column = 1 / placement.columnsPerPoint;
    const auto columns = static_cast<long long>(std::ceil(placement.width * placement.columnsPerPoint));
    const auto levelAt = [&](double x) {
        return static_cast<long long>(std::floor((placement.left + x) / slot));
    };
    upper.reserve(static_cast<std::size_t>(std::max(columns, 0LL)));
    lower.reserve(upper.capacity());
    for (long long c = 0; c < columns; ++c) {
        const double x = static_cast<double>(c) * column;
        const long long begin = std::max(levelAt(x), 0LL);
        // With slots of 0.25 and columns of 0.5 points, column 3 at left 0 takes levels 6 and 7.
        // The begin + 1 keeps one level in the range should rounding put both edges in the same
        // slot.
        const long long end =
            std::min(std::max(levelAt(x + column), begin + 1), static_cast<long long>(levels.size()));
        // Columns beyond the last level get no point, so the outline ends where the levels do.
        if (begin >= end) continue;
        const auto loudest = std::max_element(levels.begin() + begin, levels.begin() + end);
        add(x + column / 2, *loudest, placement);
    }
    perColumn = true;
}

} // namespace Shotmark
