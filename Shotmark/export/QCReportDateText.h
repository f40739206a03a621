#pragma once

#include "Platform/Date.h"

#include <string>

namespace Shotmark::QCReportGenerator {

// "12 décembre 2026 à 21:40": the French long date with the short time, in the given time zone
// (an IANA name; empty: the system's).
std::string reportDateText(Platform::Date date, const std::string& timeZone = {});

} // namespace Shotmark::QCReportGenerator
