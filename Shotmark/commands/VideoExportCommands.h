#pragma once

#include "Shotmark/commands/BurnInConfigPort.h"
#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/commands/ExportJobSlot.h"
#include "Shotmark/commands/OverlayExportDialogPort.h"
#include "Shotmark/export/FrameOverlay.h"
#include "Shotmark/export/TIFFOverlayExporter.h"

#include <functional>

namespace Shotmark {

// The drawing the video exports need, which lives with the views: the painter of movie overlays and
// the TIFF overlay writer.
struct ExportRenderers {
    using TIFFWriter = std::function<Platform::Result<TIFFOverlayExporter::ExportResult, Platform::Error>(
        const TIFFOverlayExporter::Options&, ExportProgress&)>;
    OverlayFactory overlays;
    TIFFWriter writeTIFF;
};

// The burned-in movie, the transparent overlay movie and the TIFF overlays: each asks its form, then
// runs on a worker that the window follows in a progress sheet, drawn with the application's style.
// The project is only read.
class VideoExportCommands {
public:
    VideoExportCommands(CommandContext& context, BurnInConfigPort& burnInConfig,
                        OverlayExportDialogPort& overlayDialog, ExportRenderers renderers)
        : context_(context), burnInConfig_(burnInConfig), overlayDialog_(overlayDialog),
          renderers_(std::move(renderers)) {}

    // Opens the configuration sheet when the project has a video; its choice starts the export.
    void beginBurnedInExport();
    void exportBurnedInVideo(ExportPreset preset, bool loopOnly, const WatermarkSettings& watermark);
    void exportTIFFOverlays();
    void exportProResOverlay();

    // Switched on, with a region longer than the shortest loop an export takes.
    bool hasUsableLoop() const;

    ExportJobSlot& burnedIn() { return burnedIn_; }
    ExportJobSlot& overlayMovie() { return overlayMovie_; }
    ExportJobSlot& tiffOverlays() { return tiffOverlays_; }

private:
    using Outcome = ExportJob::Outcome;
    void startMovie(ExportJobSlot& slot, std::shared_ptr<ExportProgress> progress,
                    std::function<Outcome()> work, std::string successTitle);
    std::vector<SubtitleEntry> tiffEntries() const;

    CommandContext& context_;
    BurnInConfigPort& burnInConfig_;
    OverlayExportDialogPort& overlayDialog_;
    ExportRenderers renderers_;
    // Last: a closing window stops the workers before the rest goes.
    ExportJobSlot burnedIn_;
    ExportJobSlot overlayMovie_;
    ExportJobSlot tiffOverlays_;
};

} // namespace Shotmark
