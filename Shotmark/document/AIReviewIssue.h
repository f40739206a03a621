#pragma once

#include "Shotmark/document/RawValueEnum.h"

#include "Platform/Uuid.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Shotmark {

// One finding of an AI review, tied to its subtitle by `entryID`. No equality: issues are identified by `id`.
struct AIReviewIssue {
    // Raw values are the French words the provider writes and the project file stores.
    enum class IssueType { orthographe, grammaire, ponctuation, registre, style, coherence };

    Platform::Uuid id = Platform::Uuid::random();
    std::int64_t position = 0;
    Platform::Uuid entryID;
    IssueType type = IssueType::orthographe;
    std::string message;
    // The corrected subtitle text, its lines joined by " | ".
    std::optional<std::string> suggestion;
};

template <> struct RawValues<AIReviewIssue::IssueType> {
    using Type = AIReviewIssue::IssueType;
    static constexpr std::array cases{
        std::pair{Type::orthographe, std::string_view("orthographe")},
        std::pair{Type::grammaire, std::string_view("grammaire")},
        std::pair{Type::ponctuation, std::string_view("ponctuation")},
        std::pair{Type::registre, std::string_view("registre")},
        std::pair{Type::style, std::string_view("style")},
        std::pair{Type::coherence, std::string_view("coherence")},
    };
};

// Localisation key of the type's display name.
std::string_view displayNameKey(AIReviewIssue::IssueType type);

void to_json(nlohmann::ordered_json& json, const AIReviewIssue& issue);
void from_json(const nlohmann::json& json, AIReviewIssue& issue);

} // namespace Shotmark
