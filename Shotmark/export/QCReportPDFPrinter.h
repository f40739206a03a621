#pragma once

#include "Shotmark/export/QCReportPrinter.h"

namespace Shotmark {

// Prints the report through Qt's rich text on A4 portrait pages with margins of 16 mm at the top
// and bottom and 12 mm at the sides. Main thread (it measures fonts).
class QCReportPDFPrinter final : public QCReportPrinter {
public:
    Platform::Result<std::string, Platform::Error>
    generatePDF(const QCReportGenerator::ReportData& data) override;

    // The PDF of a report already written as printable rich text.
    static Platform::Result<std::string, Platform::Error> printRichText(const std::string& html);
};

} // namespace Shotmark
