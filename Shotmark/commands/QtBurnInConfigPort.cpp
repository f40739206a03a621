/*
 * Runs the configuration sheet as a modal dialog and turns its two callbacks, cancel and export,
 * into one optional answer.
 */
#include "Shotmark/commands/QtBurnInConfigPort.h"

#include "Shotmark/export/BurnInExportConfigSheet.h"

namespace Shotmark {

std::optional<BurnInChoice> QtBurnInConfigPort::ask(bool hasLoop) {
    std::optional<BurnInChoice> choice;
    // The callbacks must close a sheet that is not built yet when they are made, so they reach it
    // through this pointer, set before exec().
    BurnInExportConfigSheet* shown = nullptr;
    BurnInExportConfigSheet sheet(
        hasLoop, store_,
        {[&] { shown->done(QDialog::Rejected); },
         [&](ExportPreset preset, bool useLoop, WatermarkSettings watermark) {
             choice = BurnInChoice{preset, useLoop, std::move(watermark)};
             shown->done(QDialog::Accepted);
         }},
        window_);
    shown = &sheet;
    sheet.exec();
    return choice;
}

} // namespace Shotmark
