#include "Shotmark/export/ExportRange.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

ExportRange ExportRange::make(FrameRate rate, double sourceDuration,
                              const std::optional<FramewrightCore::LoopRegion>& loop) {
    const std::int64_t sourceFrames = std::max<std::int64_t>(rate.nearestFrame(sourceDuration), 0);
    if (!loop || !(loop->start < loop->end) || !(loop->end - loop->start > shortestLoop))
        return ExportRange{rate, 0, sourceFrames};
    const std::int64_t first = std::clamp<std::int64_t>(rate.nearestFrame(loop->start), 0, sourceFrames);
    const std::int64_t end =
        std::clamp<std::int64_t>(rate.nearestFrame(std::min(sourceDuration, loop->end)), first, sourceFrames);
    return ExportRange{rate, first, end - first};
}

std::vector<SubtitleEntry> ExportRange::clip(const std::vector<SubtitleEntry>& entries) const {
    const double start = startSeconds();
    const double duration = durationSeconds();
    std::vector<SubtitleEntry> clipped;
    for (const auto& entry : entries) {
        const double relativeStart = entry.timeStart - start;
        const double relativeEnd = entry.timeEnd - start;
        if (!(relativeEnd > 0 && relativeStart < duration)) continue;
        SubtitleEntry copy = entry;
        copy.timeStart = std::max(relativeStart, 0.0);
        copy.timeEnd = std::min(relativeEnd, duration);
        clipped.push_back(std::move(copy));
    }
    return clipped;
}

} // namespace Shotmark
