#pragma once

#include <string>

namespace Shotmark::QCReportGenerator {

// The language the report is written in, whatever the user's.
inline constexpr const char* reportLanguage = "fr";

// The localised category of an issue key: technical (speed, bounds, cuts) or linguistic.
std::string issueCategory(const std::string& issueKey);
// The localised criterion of an issue key; a text that is no known key comes back unchanged.
// Both are in the report's language.
std::string issueCriterion(const std::string& issueKey);

} // namespace Shotmark::QCReportGenerator
