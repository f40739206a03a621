#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string_view>

namespace Shotmark {

// The provider families an AI request can go to, in their enumeration order.
enum class AIProviderKind { anthropic, openai, mistral, groq, openrouter, ollama, custom };

inline constexpr std::array<AIProviderKind, 7> allAIProviderKinds{
    AIProviderKind::anthropic,  AIProviderKind::openai, AIProviderKind::mistral, AIProviderKind::groq,
    AIProviderKind::openrouter, AIProviderKind::ollama, AIProviderKind::custom};

// The stored name of a kind: what the settings JSON, the key store and the flags use.
std::string_view rawValue(AIProviderKind kind);
std::optional<AIProviderKind> aiProviderKindFromRawValue(std::string_view raw);

// Only the local model server works without a key.
bool requiresAPIKey(AIProviderKind kind);

void to_json(nlohmann::json& json, AIProviderKind kind);
// Throws nlohmann::json::exception for anything but one of the seven raw values.
void from_json(const nlohmann::json& json, AIProviderKind& kind);

} // namespace Shotmark
