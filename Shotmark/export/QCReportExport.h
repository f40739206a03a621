#pragma once

#include "Shotmark/export/QCReportData.h"
#include "Shotmark/export/QCReportPrinter.h"

#include <filesystem>

namespace Shotmark {
class AppNotifier;
}

namespace Shotmark::QCReportGenerator {

// Prints the report, writes it over `destination` (a temporary file renamed, so a failure leaves
// any former file whole) and tells the user through the notifier: "qc.exported", or
// "qc.generationError" / "qc.exportError" with the reason.
void exportPDF(const ReportData& data, const std::filesystem::path& destination, QCReportPrinter& printer,
               AppNotifier& notifier);

} // namespace Shotmark::QCReportGenerator
