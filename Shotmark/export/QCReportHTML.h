#pragma once

#include "Shotmark/export/QCReportData.h"
#include "Shotmark/export/QCReportStats.h"

#include <string>

namespace Shotmark::QCReportGenerator {

// The report as one self-contained French HTML document laid out for A4, dated now.
std::string makeHTML(const ReportData& data);
// The same with the figures and the date text given.
std::string makeHTML(const ReportData& data, const Stats& stats, const std::string& dateText);

} // namespace Shotmark::QCReportGenerator
