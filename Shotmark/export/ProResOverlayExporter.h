#pragma once

#include "Shotmark/export/ExportProgress.h"
#include "Shotmark/export/FrameOverlay.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>

namespace Shotmark {

// Writes a movie that holds only the subtitles over a transparent picture, for an editing suite to
// lay over the film: every frame of a range, at the exact frame rate, with alpha. Runs on a worker.
class ProResOverlayExporter {
public:
    enum class Codec {
        proRes4444, // ProRes 4444 with alpha
        animation, // the compact choice: QuickTime Animation with alpha, lossless and small when mostly clear
    };

    struct Options {
        std::vector<SubtitleEntry> entries{}; // any order
        SubtitleStyleProfile style{};
        SubtitleMarginRule margins{}; // the style store's, taken when the export starts
        double width = 0;
        double height = 0;
        double fps = 25;
        double duration = 0;  // seconds of the range
        double startTime = 0; // project time of the first frame
        std::filesystem::path output{};
        Codec codec = Codec::proRes4444;
    };

    explicit ProResOverlayExporter(OverlayFactory overlays) : overlays_(std::move(overlays)) {}

    // The movie is in place only after a success; "export.cancelled" after a cancel.
    Platform::Result<void, Platform::Error> run(const Options& options);

    ExportProgress& progress() { return progress_; }

    // Far beyond any film (a week at 1000 frames a second); a count past it is no real duration.
    static constexpr std::int64_t maxFrames = 604'800'000;
    // The frames of a range: the smallest whole number not below fps × duration; 0 when there are none
    // or more than `maxFrames`.
    static std::int64_t frameCount(double fps, double duration);
    // The length of a whole-film export: the player's duration, else the last subtitle's end, else 10 s.
    static double wholeDuration(double playerDuration, const std::vector<SubtitleEntry>& entries);

private:
    Platform::Result<void, Platform::Error> encode(const Options& options);

    OverlayFactory overlays_;
    ExportProgress progress_;
};

} // namespace Shotmark
