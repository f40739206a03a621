#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/commands/DCPExportDialogPort.h"

namespace Shotmark {

// Writes the project's subtitles as DCP Interop XML with its font into a folder the user picks in
// the DCP dialog, drawn with the application's subtitle style.
class DCPExportCommand {
public:
    DCPExportCommand(CommandContext& context, DCPExportDialogPort& dialog)
        : context_(context), dialog_(dialog) {}

    void exportDCP();
    // The dialog as it opens: the project's name, the profile's language code, the default numbers
    // and the installed font of the style's family for the subtitles' text.
    DCPExportForm initialForm() const;

private:
    CommandContext& context_;
    DCPExportDialogPort& dialog_;
};

} // namespace Shotmark
