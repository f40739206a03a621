#pragma once

#include "Shotmark/document/AIReviewIssue.h"

#include "Platform/Date.h"
#include "Platform/Uuid.h"

#include <nlohmann/json.hpp>

#include <set>
#include <vector>

namespace Shotmark {

// The outcome of one AI review. No equality: the project treats it as an opaque value.
struct AIReviewResults {
    std::vector<AIReviewIssue> issues;
    Platform::Date date;
    // Issues marked done or whose suggestion was applied; may name issues no longer listed.
    std::set<Platform::Uuid> dismissed;
};

// "date" as seconds since 1 January 2001 UTC; all three keys are required when reading.
void to_json(nlohmann::ordered_json& json, const AIReviewResults& results);
void from_json(const nlohmann::json& json, AIReviewResults& results);

} // namespace Shotmark
