#include "Shotmark/export/SubtitlesOnFrames.h"

#include <algorithm>

namespace Shotmark {

SubtitlesOnFrames::SubtitlesOnFrames(const std::vector<SubtitleEntry>& entries, double frameSeconds) {
    for (const auto& entry : entries)
        if (entry.timeEnd - entry.timeStart >= frameSeconds)
            spans_.push_back({entry.timeStart, entry.timeEnd});
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.start < b.start; });
}

void SubtitlesOnFrames::frameAt(double time) {
    // The first frame at or after a subtitle's start is the only one that can be its first on screen.
    for (; reached_ < spans_.size() && spans_[reached_].start <= time; ++reached_)
        missed_ += time >= spans_[reached_].end;
}

} // namespace Shotmark
