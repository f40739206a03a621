/*
 * Converts one review finding to and from its project JSON and maps its type to a localisation
 * key. The id is written and read back rather than made anew, so references to the finding by id
 * still match after loading.
 */
#include "Shotmark/document/AIReviewIssue.h"

#include "Platform/Json.h"

namespace Shotmark {

using Platform::Json;

std::string_view displayNameKey(AIReviewIssue::IssueType type) {
    using Type = AIReviewIssue::IssueType;
    // With no default case, compilers that warn about unhandled enumerators point here when a type
    // is added.
    switch (type) {
    case Type::orthographe:
        return "ai.issueType.spelling";
    case Type::grammaire:
        return "ai.issueType.grammar";
    case Type::ponctuation:
        return "ai.issueType.punctuation";
    case Type::registre:
        return "ai.issueType.register";
    case Type::style:
        return "ai.issueType.style";
    case Type::coherence:
        return "ai.issueType.consistency";
    }
    // Reached only by a value outside the enumerators, and gives an empty key.
    return {};
}

void to_json(nlohmann::ordered_json& json, const AIReviewIssue& issue) {
    json = nlohmann::ordered_json::object();
    json["id"] = issue.id.string();
    json["position"] = issue.position;
    json["entryID"] = issue.entryID.string();
    json["type"] = issue.type;
    json["message"] = issue.message;
    // Without a suggestion the key is left out rather than written as null.
    if (issue.suggestion) json["suggestion"] = *issue.suggestion;
}

void from_json(const nlohmann::json& json, AIReviewIssue& issue) {
    issue.id = Json::required<Platform::Uuid>(json, "id");
    issue.position = Json::required<std::int64_t>(json, "position");
    issue.entryID = Json::required<Platform::Uuid>(json, "entryID");
    issue.type = Json::required<AIReviewIssue::IssueType>(json, "type");
    issue.message = Json::required<std::string>(json, "message");
    issue.suggestion = Json::optional<std::string>(json, "suggestion");
}

} // namespace Shotmark
