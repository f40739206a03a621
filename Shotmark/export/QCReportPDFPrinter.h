#pragma once

#include "Shotmark/export/QCReportPrintedBlock.h"
#include "Shotmark/export/QCReportPrinter.h"

#include <vector>

namespace Shotmark {

// Prints the report through Qt's rich text on A4 portrait pages with margins of 16 mm at the top
// and bottom and 12 mm at the sides. Any thread: it keeps no state.
class QCReportPDFPrinter final : public QCReportPrinter {
public:
    Platform::Result<std::string, Platform::Error> generatePDF(const QCReportGenerator::ReportData& data,
                                                               ExportProgress& progress) override;

    // The PDF of a report already cut into printable blocks; each block, and each row of a table, is
    // laid out on its own, so that the cost grows with the report's length and no more. Cancelled
    // between rows.
    static Platform::Result<std::string, Platform::Error>
    printBlocks(const std::vector<QCReportGenerator::PrintedBlock>& blocks, ExportProgress& progress);
};

} // namespace Shotmark
