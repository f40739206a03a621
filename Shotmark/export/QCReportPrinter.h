#pragma once

#include "Shotmark/export/QCReportData.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <string>

namespace Shotmark {

// Turns a report into the bytes of its PDF; the application's printer draws with Qt.
class QCReportPrinter {
public:
    virtual ~QCReportPrinter() = default;
    virtual Platform::Result<std::string, Platform::Error>
    generatePDF(const QCReportGenerator::ReportData& data) = 0;
};

} // namespace Shotmark
