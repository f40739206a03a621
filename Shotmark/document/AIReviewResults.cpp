/*
 * Stores a review's findings, date and dismissed ids as JSON, and rebuilds them on reading.
 */
#include "Shotmark/document/AIReviewResults.h"

#include "Platform/Json.h"

namespace Shotmark {

using Platform::Json;

void to_json(nlohmann::ordered_json& json, const AIReviewResults& results) {
    json = nlohmann::ordered_json::object();
    json["issues"] = results.issues;
    json["date"] = results.date.secondsSinceReferenceDate;
    // This reference points into the object, and ordered_json keeps its keys in a vector, so
    // adding another key before the loop ends could leave it dangling.
    auto& dismissed = json["dismissed"] = nlohmann::ordered_json::array();
    for (const auto& id : results.dismissed)
        dismissed.push_back(id.string());
}

void from_json(const nlohmann::json& json, AIReviewResults& results) {
    results.issues = Json::required<std::vector<AIReviewIssue>>(json, "issues");
    results.date = Json::required<Platform::Date>(json, "date");
    const auto dismissed = Json::required<std::vector<Platform::Uuid>>(json, "dismissed");
    // Ids repeated in the file collapse into one here.
    results.dismissed = std::set<Platform::Uuid>(dismissed.begin(), dismissed.end());
}

} // namespace Shotmark
