/*
 * Takes decoded pictures to the movie's writer: each is checked against a cancel and the last time
 * written, converted upright, painted with its overlay, stamped and sent. Sound follows up to the
 * picture's time, then the subtitles and the progress are told. `hold` repeats `write` for a
 * picture that stays, so both share one last timestamp, which keeps the times of written pictures
 * strictly rising.
 */
#include "Shotmark/export/OverlaidPictureWriter.h"

#include "Shotmark/export/ExportError.h"

#include "FramewrightCore/DisplayedPictureSize.h"

#include <algorithm>

namespace Shotmark {

namespace {

// The decoded picture turned upright, at the shape the player shows it, with the overlay of `movieTime`
// drawn on it; nullptr on a failure.
AVFrame* overlaid(PictureConverter& converter, FrameOverlay& overlay, const AVStream& stream,
                  AVFrame& decoded, int turns, double movieTime) {
    const auto shown = FramewrightCore::DisplayedPictureSize::of(stream, decoded);
    AVFrame* picture = converter.upright(decoded, turns, shown.width, shown.height);
    if (!picture || !overlay.moveTo(movieTime)) return nullptr;
    const FrameOverlay::Rows rows = overlay.rows();
    if (rows.empty()) return picture;
    // `upright` may hand back the decoded frame itself, and `hold` passes that frame in again:
    // painting on it directly would lay one overlay over another.
    picture = converter.writable(*picture);
    if (!picture || !converter.paintRows(*picture, rows.top, rows.bottom, false,
                                         [&](BgraPicture& band) { overlay.paint(band); }))
        return nullptr;
    return picture;
}

} // namespace

Platform::Result<bool, Platform::Error> OverlaidPictureWriter::write(AVFrame& decoded,
                                                                     std::int64_t timestamp) {
    if (parts_.progress.isCancelled()) return Platform::fail(exportError("export.cancelled"));
    if (timestamp <= lastTimestamp_) return false;
    const double movieTime = parts_.timing.seconds(timestamp);
    // The times of a subtitle and of a picture come through sums that may round either way.
    AVFrame* picture = overlaid(parts_.converter, parts_.overlay, parts_.stream, decoded, parts_.quarterTurns,
                                movieTime + parts_.slack);
    if (!picture) return Platform::fail(exportError("export.pictureFailed"));
    picture->pts = timestamp;
    // A decoded frame carries the source's picture type, which some encoders take as a request;
    // none leaves the choice to the encoder.
    picture->pict_type = AV_PICTURE_TYPE_NONE;
    if (auto sent = parts_.writer.writeVideo(*picture); !sent) return Platform::fail(sent.error());
    if (parts_.audio)
        if (auto sound = parts_.audio->writeUntil(parts_.writer, movieTime); !sound)
            return Platform::fail(sound.error());
    lastTimestamp_ = timestamp;
    if (parts_.subtitles) parts_.subtitles->frameAt(movieTime + parts_.slack);
    if (parts_.duration > 0) parts_.progress.advance(std::min(movieTime / parts_.duration, 1.0));
    return true;
}

Platform::Result<void, Platform::Error> OverlaidPictureWriter::hold(AVFrame& decoded, std::int64_t from,
                                                                    std::int64_t until) {
    const std::int64_t step = parts_.timing.frameStep();
    // With a step of 100, from 0 until 250 gives 0 and 100; at 200 exactly half a step is left, so
    // it stops. A time that `write` skips with false is no failure, and the loop goes on.
    for (std::int64_t timestamp = from; 2 * (until - timestamp) > step; timestamp += step)
        if (auto written = write(decoded, timestamp); !written) return Platform::fail(written.error());
    return {};
}

} // namespace Shotmark
