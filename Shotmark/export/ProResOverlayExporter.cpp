/*
 * Turns a list of subtitles into a transparent movie. The options are checked first and the frame
 * count worked out, so that bad input ends the export before the writer is opened. Then a
 * FrameOverlay is moved from frame to frame; when it reports a change, its rows are painted over a
 * fresh reference to the blank picture, and the resulting frame goes to the MovieWriter. The
 * progress object carries the cancel request in and the fraction done out.
 */
#include "Shotmark/export/ProResOverlayExporter.h"

#include "Shotmark/export/ExportError.h"
#include "Shotmark/export/MovieWriter.h"
#include "Shotmark/export/PictureConverter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace Shotmark {

namespace {

constexpr double largestSide = 16384;

// The lower bound of 1 keeps the later cut to a whole number from giving 0: 1920.7 becomes 1920,
// 0.5 is refused here.
bool usableSize(double side) {
    return std::isfinite(side) && side >= 1 && side <= largestSide;
}

// No film is shown faster: a rate above it was read from something other than the film's pictures.
constexpr double fastestRate = 1000;

// NaN fails both comparisons, so it is refused without a test of its own.
bool usableRate(double fps) {
    return fps > 0 && fps <= fastestRate;
}

Platform::Error unusableRate(double fps) {
    std::array<char, 32> text{};
    // to_chars writes no terminating null, so the string is built up to the end it returns.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), fps);
    return Platform::Error{
        "export.overlayFrameRate %@", {std::string(text.data(), written.ptr)}, "frame rate out of range"};
}

} // namespace

// At 25 fps, 2.02 s makes 50.5 frames and counts as 51, so a part of a frame gets a whole one. The
// range is tested before the cast, since casting a double too large for the integer is undefined.
std::int64_t ProResOverlayExporter::frameCount(double fps, double duration) {
    const double frames = fps * duration;
    if (!std::isfinite(frames) || frames <= 0 || frames > static_cast<double>(maxFrames)) return 0;
    // A product a rounding error above a whole number still counts as that number.
    return static_cast<std::int64_t>(std::ceil(frames - 1e-9));
}

// A zero, negative, NaN or infinite player duration falls through to the subtitles. Their latest
// end is searched for, because the entry that ends last need not be the last in the list.
double ProResOverlayExporter::wholeDuration(double playerDuration,
                                            const std::vector<SubtitleEntry>& entries) {
    constexpr double withoutSubtitles = 10;
    if (playerDuration > 0 && std::isfinite(playerDuration)) return playerDuration;
    if (entries.empty()) return withoutSubtitles;
    return std::max_element(
               entries.begin(), entries.end(),
               [](const SubtitleEntry& a, const SubtitleEntry& b) { return a.timeEnd < b.timeEnd; })
        ->timeEnd;
}

Platform::Result<void, Platform::Error> ProResOverlayExporter::run(const Options& options) {
    // Start and finish stand around encode so that its early returns, cancelling included, still
    // close the progress with the right outcome.
    progress_.start();
    auto result = encode(options);
    progress_.finish(result.ok());
    return result;
}

Platform::Result<void, Platform::Error> ProResOverlayExporter::encode(const Options& options) {
    if (!usableSize(options.width) || !usableSize(options.height))
        return Platform::fail(exportError("export.tiffNoVideoSize"));
    if (!usableRate(options.fps)) return Platform::fail(unusableRate(options.fps));
    if (!std::isfinite(options.startTime) || !(std::isfinite(options.duration) && options.duration >= 0))
        return Platform::fail(exportError("export.overlayNoFrames"));
    const int width = static_cast<int>(options.width);
    const int height = static_cast<int>(options.height);
    const FrameRate rate = FrameRate::fromDecimal(options.fps);
    // The count uses the converted rate, not options.fps, so that it agrees with the frame times
    // taken from the same rate below.
    const std::int64_t count = frameCount(rate.value(), options.duration);
    // Checked before anything is written: an empty movie must not replace an older file.
    if (count <= 0) return Platform::fail(exportError("export.overlayNoFrames"));

    std::vector<SubtitleEntry> sorted = options.entries;
    // A stable sort keeps subtitles that start together in the order the caller gave them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const SubtitleEntry& a, const SubtitleEntry& b) {
        return a.timeStart < b.timeStart;
    });
    const auto overlay = overlays_(OverlayScene{std::move(sorted), options.style, options.margins, width,
                                                height, OverlayScene::Selection::bottomAndTop});
    if (!overlay) return Platform::fail(exportError("export.pictureFailed"));

    const MovieFormat format =
        options.codec == Codec::animation ? MovieFormat::animationOverlay() : MovieFormat::proResOverlay();
    auto writer =
        MovieWriter::open(options.output, format, {width, height, rate, VideoColour::bt709()}, std::nullopt);
    if (!writer) return Platform::fail(writer.error());
    PictureConverter converter(VideoColour::bt709(), format.pixelFormat, width, height);
    AVFrame* blank = converter.blank();
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> shown(av_frame_alloc(),
                                                       [](AVFrame* f) { av_frame_free(&f); });
    if (!blank || !shown || av_frame_ref(shown.get(), blank) < 0)
        return Platform::fail(exportError("export.pictureFailed"));

    for (std::int64_t frame = 0; frame < count; ++frame) {
        if (progress_.isCancelled()) return Platform::fail(exportError("export.cancelled"));
        if (!overlay->moveTo(options.startTime + rate.frameTime(frame)))
            return Platform::fail(exportError("export.pictureFailed"));
        // An unchanged picture is sent again as it is: most frames of an overlay cost no drawing.
        if (overlay->changed()) {
            // Going back to the blank picture removes the previous subtitles, which may have
            // covered other rows. av_frame_ref needs an empty destination, hence the unref before
            // it.
            av_frame_unref(shown.get());
            if (av_frame_ref(shown.get(), blank) < 0)
                return Platform::fail(exportError("export.pictureFailed"));
            const FrameOverlay::Rows rows = overlay->rows();
            if (!rows.empty() && !converter.paintRows(*shown, rows.top, rows.bottom, true,
                                                      [&](BgraPicture& band) { overlay->paint(band); }))
                return Platform::fail(exportError("export.pictureFailed"));
        }
        // Set after the redraw, because av_frame_ref also copies the blank picture's pts. The
        // value is the frame's index, so a repeated picture still moves on by one.
        shown->pts = frame;
        if (auto sent = (*writer)->writeVideo(*shown); !sent) return sent;
        // With 50 frames, the first reports 0.02 and the last exactly 1.
        progress_.advance(static_cast<double>(frame + 1) / count);
    }
    return (*writer)->finish();
}

} // namespace Shotmark
