#pragma once

#include "Shotmark/export/QCReportData.h"
#include "Shotmark/export/QCReportPrintedBlock.h"
#include "Shotmark/export/QCReportStats.h"

#include <string>
#include <vector>

namespace Shotmark::QCReportGenerator {

// The report in the HTML subset that Qt's rich text draws (layout tables, cell borders and
// backgrounds, coloured spans, explicit row colours), in DejaVu Sans and DejaVu Sans Mono, the fonts
// the install script provides; cut into the pieces that the printer lays out one at a time.
std::vector<PrintedBlock> makePrintedBlocks(const ReportData& data, const Stats& stats,
                                            const std::string& dateText);

} // namespace Shotmark::QCReportGenerator
