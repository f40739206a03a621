// The window's video exports: their forms, their commands in the record and their progress sheets.
#include "Shotmark/window/ContentView.h"

#include "Shotmark/commands/OverlayExportDialog.h"
#include "Shotmark/commands/QtBurnInConfigPort.h"
#include "Shotmark/commands/VideoExportCommands.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/export/PaintedOverlay.h"
#include "Shotmark/export/TIFFOverlayExporter.h"
#include "Shotmark/export/WatermarkStore.h"
#include "Shotmark/window/ExportSheetPresenter.h"

namespace Shotmark {

// Wires up three video exports so that each has a command to start it and a sheet for its
// progress. The configuration and dialog ports are settled first, then both go with the renderers
// into one VideoExportCommands, and each presenter is made from one export reached through that
// object. The menu actions and the sheet getters dereference what is built here, so this has to
// run before them, and after commands_ and fileChooser_ are set.
void ContentView::buildVideoExports() {
    // A port already placed in ports_ is kept, and the Qt one only fills an empty slot, so both
    // can be dereferenced below.
    if (!ports_.burnInConfig)
        ports_.burnInConfig = std::make_unique<QtBurnInConfigPort>(WatermarkStore::shared(), this);
    if (!ports_.overlayDialog)
        ports_.overlayDialog = std::make_unique<QtOverlayExportDialogPort>(*fileChooser_, this);
    ExportRenderers renderers{PaintedOverlay::factory(),
                              [](const TIFFOverlayExporter::Options& options, ExportProgress& progress) {
                                  return TIFFOverlayExporter::exportOverlays(options, progress);
                              }};
    videoExports_ = std::make_unique<VideoExportCommands>(commands_->context, *ports_.burnInConfig,
                                                          *ports_.overlayDialog, std::move(renderers));
    burnedInSheet_ = std::make_unique<ExportSheetPresenter>(videoExports_->burnedIn(), this);
    overlayMovieSheet_ = std::make_unique<ExportSheetPresenter>(videoExports_->overlayMovie(), this);
    tiffSheet_ = std::make_unique<ExportSheetPresenter>(videoExports_->tiffOverlays(), this);
}

void ContentView::bindExportActions(AppActions& record) {
    // The actions refer to the VideoExportCommands object itself and not to the window, so they
    // must not be called once videoExports_ has been replaced or destroyed.
    VideoExportCommands& exports = *videoExports_;
    record.exportBurnedIn = [&exports] { exports.beginBurnedInExport(); };
    record.exportTIFFOverlay = [&exports] { exports.exportTIFFOverlays(); };
    record.exportProResOverlay = [&exports] { exports.exportProResOverlay(); };
}

ExportProgressSheet* ContentView::burnedInExportSheet() const {
    return burnedInSheet_->sheet();
}

ExportProgressSheet* ContentView::overlayMovieExportSheet() const {
    return overlayMovieSheet_->sheet();
}

ExportProgressSheet* ContentView::tiffExportSheet() const {
    return tiffSheet_->sheet();
}

} // namespace Shotmark
