#pragma once

#include "Shotmark/export/AudioTranscoder.h"
#include "Shotmark/export/ExportProgress.h"
#include "Shotmark/export/FrameOverlay.h"
#include "Shotmark/export/MovieTiming.h"
#include "Shotmark/export/MovieWriter.h"
#include "Shotmark/export/PictureConverter.h"
#include "Shotmark/export/SubtitlesOnFrames.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <cstdint>
#include <limits>

namespace Shotmark {

// Puts decoded source pictures into a movie, each turned upright with the overlay of its own moment drawn
// on it, the sound written up to it: once at its time, or held on every frame of the movie's rate.
class OverlaidPictureWriter {
public:
    struct Parts {
        PictureConverter& converter;
        FrameOverlay& overlay;
        const AVStream& stream; // where the pictures come from
        int quarterTurns = 0;
        MovieWriter& writer;
        AudioTranscoder* audio = nullptr; // none for a silent movie
        const MovieTiming& timing;
        // How finely the source places a picture: a subtitle that starts or ends on a picture's time, to
        // this, does so on that picture.
        double slack = 0;
        // Advanced as the movie's pictures reach its `duration`; a cancel stops the next picture.
        ExportProgress& progress;
        double duration = 0;
        // Told of each frame written, at the moment its overlay shows.
        SubtitlesOnFrames* subtitles = nullptr;
    };

    explicit OverlaidPictureWriter(Parts parts) : parts_(parts) {}

    // `decoded` at `timestamp` on the movie's clock; false, with nothing written, where a picture already
    // stands at that time or later: the movie cannot show both.
    // "export.cancelled" once the progress is cancelled.
    Platform::Result<bool, Platform::Error> write(AVFrame& decoded, std::int64_t timestamp);
    // `decoded` on every frame of the movie's rate from `from` on that starts more than half a frame
    // before `until` (both on the movie's clock).
    Platform::Result<void, Platform::Error> hold(AVFrame& decoded, std::int64_t from, std::int64_t until);

    std::int64_t lastTimestamp() const { return lastTimestamp_; }

private:
    Parts parts_;
    std::int64_t lastTimestamp_ = std::numeric_limits<std::int64_t>::min();
};

} // namespace Shotmark
