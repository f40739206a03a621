/*
 * Converts provider kinds to and from their stored names, for JSON and for plain text. Both
 * directions rest on rawValue(), so changing a string there makes values already stored under the
 * old name unreadable.
 */
#include "Shotmark/ai/AIProviderKind.h"

#include <nlohmann/json.hpp>

namespace Shotmark {

std::string_view rawValue(AIProviderKind kind) {
    switch (kind) {
    case AIProviderKind::anthropic:
        return "anthropic";
    case AIProviderKind::openai:
        return "openai";
    case AIProviderKind::mistral:
        return "mistral";
    case AIProviderKind::groq:
        return "groq";
    case AIProviderKind::openrouter:
        return "openrouter";
    case AIProviderKind::ollama:
        return "ollama";
    case AIProviderKind::custom:
        return "custom";
    }
    return "anthropic";
}

// The match is exact, so "Ollama" finds nothing. A new kind must also join allAIProviderKinds, or
// its name is written but never read back.
std::optional<AIProviderKind> aiProviderKindFromRawValue(std::string_view raw) {
    for (auto kind : allAIProviderKinds) {
        if (rawValue(kind) == raw) return kind;
    }
    return std::nullopt;
}

bool requiresAPIKey(AIProviderKind kind) {
    return kind != AIProviderKind::ollama;
}

void to_json(nlohmann::json& json, AIProviderKind kind) {
    json = std::string(rawValue(kind));
}

// A value that is not a string throws from get(). `kind` is assigned only after both checks, so a
// failure leaves it unchanged.
void from_json(const nlohmann::json& json, AIProviderKind& kind) {
    auto parsed = aiProviderKindFromRawValue(json.get<std::string>());
    if (!parsed) throw nlohmann::json::other_error::create(501, "unknown AI provider kind", &json);
    kind = *parsed;
}

} // namespace Shotmark
