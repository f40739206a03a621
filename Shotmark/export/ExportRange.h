#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include "FramewrightCore/LoopRegion.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Shotmark {

// The pictures of a source that a burned-in export copies, and the source time where the movie starts:
// the whole source from its start, or a loop, snapped to the source's own pictures where they move.
struct ExportRange {
    // A loop this short or shorter is ignored and the whole source is exported.
    static constexpr double shortestLoop = 0.1;

    double startSeconds = 0;
    double durationSeconds = 0;
    // The copied pictures, as indices into the source's pictures in time order.
    std::size_t firstPicture = 0;
    std::size_t pictureCount = 0;

    // `pictureTimes` in order, the last picture showing until `end`. A usable loop (start before end,
    // longer than shortestLoop) starts at the picture nearest its start and stops before the picture
    // nearest its end (or at the source's end), holding at least one picture; an end inside a pause
    // (PicturePauses) stays where it is, with the picture shown there. Otherwise every picture is copied
    // and the movie keeps the source's time, from zero.
    static ExportRange make(const std::vector<double>& pictureTimes, double end,
                            const std::optional<FramewrightCore::LoopRegion>& loop);
    // For pictures that stand still while the sound goes on: a usable loop is taken as it is, cut to `end`,
    // with the picture shown at its start (the first, before any is shown) and every one that starts
    // before its end; otherwise every picture is copied and the movie keeps the source's time, from zero.
    static ExportRange over(const std::vector<double>& pictureTimes, double end,
                            const std::optional<FramewrightCore::LoopRegion>& loop);

    // Whether `loop` is usable and starts at or after `end`: nothing of the source lies inside it.
    static bool startsPastTheEnd(const std::optional<FramewrightCore::LoopRegion>& loop, double end);

    // The place in the range, from `from` on, of the picture `pictureTimes` (those given to `make`) list at
    // `seconds`, to `slack`; none where the range lists no picture there.
    std::optional<std::size_t> placeOf(const std::vector<double>& pictureTimes, double seconds,
                                       std::size_t from, double slack) const;

    // Copies of the subtitles that show inside the range, with times from the movie's start and cut to it.
    std::vector<SubtitleEntry> clip(const std::vector<SubtitleEntry>& entries) const;

    bool operator==(const ExportRange&) const = default;
};

} // namespace Shotmark
