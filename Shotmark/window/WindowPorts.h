#pragma once

#include "Shotmark/commands/BurnInConfigPort.h"
#include "Shotmark/commands/ClipboardPort.h"
#include "Shotmark/commands/ConfirmPort.h"
#include "Shotmark/commands/DCPExportDialogPort.h"
#include "Shotmark/commands/DesktopPort.h"
#include "Shotmark/commands/FileChooserPort.h"
#include "Shotmark/commands/OverlayExportDialogPort.h"
#include "Shotmark/commands/ProgressPort.h"
#include "Shotmark/export/QCReportPrinter.h"

#include <memory>

namespace Shotmark {

// The desktop services a document window's commands reach: dialogs, questions, the clipboard, the
// file manager, the report printer, the export forms and the progress of long tasks. The window takes
// the Qt ones for any left empty; tests hand in their own so that no dialog opens.
struct WindowPorts {
    std::unique_ptr<FileChooserPort> fileChooser;
    std::unique_ptr<ConfirmPort> confirm;
    std::unique_ptr<ClipboardPort> clipboard;
    std::unique_ptr<DesktopPort> desktop;
    std::unique_ptr<QCReportPrinter> reportPrinter;
    std::unique_ptr<DCPExportDialogPort> dcpDialog;
    std::unique_ptr<ProgressPort> progress;
    std::unique_ptr<BurnInConfigPort> burnInConfig;
    std::unique_ptr<OverlayExportDialogPort> overlayDialog;
};

} // namespace Shotmark
