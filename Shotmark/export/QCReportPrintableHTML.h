#pragma once

#include "Shotmark/export/QCReportData.h"
#include "Shotmark/export/QCReportStats.h"

#include <string>

namespace Shotmark::QCReportGenerator {

// The report in the HTML subset that Qt's rich text draws (layout tables, cell borders and
// backgrounds, coloured spans, explicit row colours, header rows that repeat on every page), in
// DejaVu Sans and DejaVu Sans Mono, the fonts the install script provides.
std::string makePrintableHTML(const ReportData& data, const Stats& stats, const std::string& dateText);

} // namespace Shotmark::QCReportGenerator
