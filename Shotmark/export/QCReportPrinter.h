#pragma once

#include "Shotmark/export/ExportProgress.h"
#include "Shotmark/export/QCReportData.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <string>

namespace Shotmark {

// Turns a report into the bytes of its PDF; the application's printer draws with Qt. It runs on a
// worker thread: it moves `progress` on and stops early, with a failure, once it is cancelled.
class QCReportPrinter {
public:
    virtual ~QCReportPrinter() = default;
    virtual Platform::Result<std::string, Platform::Error>
    generatePDF(const QCReportGenerator::ReportData& data, ExportProgress& progress) = 0;
};

} // namespace Shotmark
