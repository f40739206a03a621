/*
 * Runs one export in sequence: the printer makes the PDF bytes in memory, the progress is closed,
 * then the bytes go to disk, and a failure on the way becomes a localised note.
 */
#include "Shotmark/export/QCReportExport.h"

#include "Platform/AtomicFile.h"
#include "Platform/Localizer.h"

namespace Shotmark::QCReportGenerator {

namespace {

ExportNote failure(const char* titleKey, const Platform::Error& error) {
    return {Platform::Localizer::text(titleKey), Platform::Localizer::text(error), AppNote::Kind::error};
}

} // namespace

std::optional<ExportNote> exportPDF(const ReportData& data, const std::filesystem::path& destination,
                                    QCReportPrinter& printer, ExportProgress& progress) {
    progress.start();
    const auto pdf = printer.generatePDF(data, progress);
    // Read once so that finish() and the return below agree; tested before pdf.error(), as a
    // printer may report cancelling as an error.
    const bool cancelled = progress.isCancelled();
    progress.finish(!cancelled && pdf.ok());
    if (cancelled) return std::nullopt;
    if (!pdf) return failure("qc.generationError", pdf.error());
    const auto written = Platform::AtomicFile::write(destination, *pdf);
    if (!written) return failure("qc.exportError", written.error());
    return ExportNote{Platform::Localizer::text("qc.exported"), std::nullopt, AppNote::Kind::info};
}

} // namespace Shotmark::QCReportGenerator
