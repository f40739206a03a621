#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/export/QCReportData.h"

namespace Shotmark {

class QCReportPrinter;

// The quality-control report of the whole project: every subtitle validated afresh against the
// profile, the cuts and the media, printed as a PDF where the user chooses, the outcome told in a
// note. The project is only read.
class QCReportCommand {
public:
    QCReportCommand(CommandContext& context, QCReportPrinter& printer)
        : context_(context), printer_(printer) {}

    void generateQCReport();

    // What the report prints.
    QCReportGenerator::ReportData reportData() const;

private:
    CommandContext& context_;
    QCReportPrinter& printer_;
};

} // namespace Shotmark
