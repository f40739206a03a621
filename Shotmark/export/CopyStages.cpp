#include "Shotmark/export/CopyStages.h"

#include <algorithm>

namespace Shotmark {

namespace {

// What a second of the source costs in each stage, against decoding it; only the pace of the progress
// depends on them.
constexpr double readingCost = 0.1;
constexpr double writingCost = 3;

} // namespace

std::vector<double> copyStageWeights(double sourceSeconds,
                                     const std::optional<FramewrightCore::LoopRegion>& loop) {
    const double source = std::max(sourceSeconds, 0.0);
    const double copied = loop ? std::clamp(loop->end - loop->start, 0.0, source) : source;
    return {readingCost * source, source, writingCost * copied};
}

} // namespace Shotmark
