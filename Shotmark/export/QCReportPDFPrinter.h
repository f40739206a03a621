#pragma once

#include "Shotmark/export/QCReportPrinter.h"

namespace Shotmark {

// Prints the report through Qt's rich text on A4 portrait pages with margins of 16 mm at the top
// and bottom and 12 mm at the sides. Any thread: it keeps no state.
class QCReportPDFPrinter final : public QCReportPrinter {
public:
    Platform::Result<std::string, Platform::Error>
    generatePDF(const QCReportGenerator::ReportData& data, ExportProgress& progress) override;

    // The PDF of a report already written as printable rich text; cancelled between pages.
    static Platform::Result<std::string, Platform::Error> printRichText(const std::string& html,
                                                                        ExportProgress& progress);
};

} // namespace Shotmark
