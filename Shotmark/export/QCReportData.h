#pragma once

#include "Shotmark/norms/ATAAValidation.h"

#include "Shotmark/document/AIReviewResults.h"
#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Shotmark::QCReportGenerator {

// Everything the quality-control report prints, filled by the caller.
struct ReportData {
    std::string projectName;
    std::string profileName;
    ATAAProfile profile;
    // In project order.
    std::vector<SubtitleEntry> entries;
    // By subtitle id; suppressed findings included (the report drops them itself).
    std::unordered_map<Platform::Uuid, ATAAValidation> validations;
    std::optional<AIReviewResults> aiReviewResults;
    std::int64_t cutPointCount = 0;
    std::optional<double> videoDuration;
    std::optional<std::string> subtitleFileName;
    std::optional<std::string> videoFileName;
    std::optional<std::string> reviewerName;
};

} // namespace Shotmark::QCReportGenerator
