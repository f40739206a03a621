#pragma once

#include "Shotmark/export/FrameRate.h"

#include "Shotmark/document/SubtitleEntry.h"

#include "FramewrightCore/LoopRegion.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Shotmark {

// The frames of a source that a burned-in export writes: all of them, or a loop snapped to whole frames.
struct ExportRange {
    // A loop this short or shorter is ignored and the whole source is exported.
    static constexpr double shortestLoop = 0.1;

    FrameRate rate;
    std::int64_t firstFrame = 0;
    std::int64_t frameCount = 0;

    // The loop when it is usable (start before end, longer than shortestLoop), its end held to the
    // source's duration; otherwise every frame of the source.
    static ExportRange make(FrameRate rate, double sourceDuration,
                            const std::optional<FramewrightCore::LoopRegion>& loop);

    double startSeconds() const { return rate.frameTime(firstFrame); }
    double durationSeconds() const { return rate.frameTime(frameCount); }
    // Whether the source frame with this index is written, and at which index of the movie.
    bool contains(std::int64_t sourceFrame) const {
        return sourceFrame >= firstFrame && sourceFrame < firstFrame + frameCount;
    }

    // Copies of the subtitles that show inside the range, with times from the movie's start and cut to it.
    std::vector<SubtitleEntry> clip(const std::vector<SubtitleEntry>& entries) const;

    bool operator==(const ExportRange&) const = default;
};

} // namespace Shotmark
