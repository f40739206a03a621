#pragma once

#include "Shotmark/export/QCReportData.h"
#include "Shotmark/export/QCReportPrinter.h"

#include "Shotmark/services/AppNote.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Shotmark::QCReportGenerator {

// What the user is told once an export has ended; texts localised.
struct ExportNote {
    std::string title;
    std::optional<std::string> message;
    AppNote::Kind kind = AppNote::Kind::info;

    bool operator==(const ExportNote&) const = default;
};

// Prints the report and writes it over `destination` (a temporary file renamed, so a failure leaves
// any former file whole). The note says "qc.exported", or "qc.generationError" / "qc.exportError"
// with the reason; there is none when the export was cancelled, and then nothing is written.
// Any thread.
std::optional<ExportNote> exportPDF(const ReportData& data, const std::filesystem::path& destination,
                                    QCReportPrinter& printer, ExportProgress& progress);

} // namespace Shotmark::QCReportGenerator
