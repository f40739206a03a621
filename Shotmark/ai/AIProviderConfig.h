#pragma once

#include "Shotmark/ai/AIProviderKind.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Platform {
class Defaults;
}

namespace Shotmark {

// The user's provider choice, one per user, kept in the user defaults.
struct AIProviderConfig {
    static constexpr const char* defaultsKey = "com.orvane.shotmark.aiProviderConfig";

    AIProviderKind kind = AIProviderKind::anthropic;
    std::string baseURL = defaultConfigBaseURL();
    std::string modelID = "claude-sonnet-4-6";
    std::string customModelID;

    // The model that requests send: the typed model for the local and custom kinds when there is one.
    const std::string& effectiveModelID() const;

    // The stored configuration, or the default one when nothing usable is stored. Writes nothing.
    static AIProviderConfig load(const Platform::Defaults& defaults);
    void save(Platform::Defaults& defaults) const;

    bool operator==(const AIProviderConfig&) const = default;

private:
    static std::string defaultConfigBaseURL();
};

void to_json(nlohmann::json& json, const AIProviderConfig& config);
// All four keys are required: a partial stored object is not read at all.
void from_json(const nlohmann::json& json, AIProviderConfig& config);

} // namespace Shotmark
