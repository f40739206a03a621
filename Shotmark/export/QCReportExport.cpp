#include "Shotmark/export/QCReportExport.h"

#include "Shotmark/shell/AppNotifier.h"

#include "Platform/AtomicFile.h"
#include "Platform/Localizer.h"

namespace Shotmark::QCReportGenerator {

namespace {

void postError(AppNotifier& notifier, const char* titleKey, const Platform::Error& error) {
    notifier.post(Platform::Localizer::text(titleKey), Platform::Localizer::text(error),
                  AppNote::Kind::error);
}

} // namespace

void exportPDF(const ReportData& data, const std::filesystem::path& destination, QCReportPrinter& printer,
               AppNotifier& notifier) {
    const auto pdf = printer.generatePDF(data);
    if (!pdf) return postError(notifier, "qc.generationError", pdf.error());
    const auto written = Platform::AtomicFile::write(destination, *pdf);
    if (!written) return postError(notifier, "qc.exportError", written.error());
    notifier.post(Platform::Localizer::text("qc.exported"));
}

} // namespace Shotmark::QCReportGenerator
