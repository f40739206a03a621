#pragma once

#include "Shotmark/export/ExportPreset.h"
#include "Shotmark/export/ExportProgress.h"
#include "Shotmark/export/FrameOverlay.h"
#include "Shotmark/export/FrameRate.h"

#include "FramewrightCore/LoopRegion.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <optional>

namespace Shotmark {

// Writes a copy of a film with the subtitles, and optionally a watermark, drawn into its pictures:
// every picture is decoded, turned upright, painted where the overlay shows and encoded again on every
// frame of the rate the player times the film on, from its own frame to the next picture's (pictures left
// out, held or paused are filled), so that each frame is the picture and the subtitles the player shows
// there; pictures off that rate's frames keep their own times. The first sound track follows over the same
// stretch, in its place against the pictures. The copy lasts as long as the player plays the film: its
// last picture is held while the sound runs on. Pictures that stand still while the sound goes on (a
// cover, slides) are written on every frame of the project's rate. Runs on a worker; others read
// `progress()` and may cancel.
class BurnedInExporter {
public:
    struct Request {
        std::filesystem::path source{};
        std::vector<SubtitleEntry> entries{};
        SubtitleStyleProfile style{};
        SubtitleMarginRule margins{}; // the style store's, taken when the export starts
        std::filesystem::path output{};
        ExportPreset preset = ExportPreset::h264High;
        std::optional<FramewrightCore::LoopRegion> loop{};
        std::optional<std::filesystem::path> separateAudio{}; // the sound to use instead of the film's
        std::optional<WatermarkSettings> watermark{};
        // The copy's rate where the source's pictures stand still: the project's.
        FrameRate stillRate{};
    };

    explicit BurnedInExporter(OverlayFactory overlays) : overlays_(std::move(overlays)) {}

    // The movie is in place only after a success, holding every picture of the source or of the loop and
    // its sound to the end; "export.cancelled" after a cancel.
    Platform::Result<void, Platform::Error> run(const Request& request);

    ExportProgress& progress() { return progress_; }

private:
    Platform::Result<void, Platform::Error> encode(const Request& request);

    OverlayFactory overlays_;
    ExportProgress progress_;
};

} // namespace Shotmark
