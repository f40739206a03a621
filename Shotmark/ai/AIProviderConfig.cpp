/*
 * Loads and saves the provider choice as one JSON object under a single defaults key. Loading is
 * all or nothing: a missing key, a wrong type or an unknown kind throws in from_json, and load()
 * answers with the default configuration.
 */
#include "Shotmark/ai/AIProviderConfig.h"

#include "Shotmark/ai/AIProviderPresets.h"

#include "Platform/Defaults.h"

#include <nlohmann/json.hpp>

namespace Shotmark {

std::string AIProviderConfig::defaultConfigBaseURL() {
    return std::string(defaultBaseURL(AIProviderKind::anthropic));
}

// A typed model left over from another kind is ignored: with `openai`, modelID is returned even
// when customModelID is filled. The reference points into this object and lives no longer than it.
const std::string& AIProviderConfig::effectiveModelID() const {
    const bool takesTypedModel = kind == AIProviderKind::ollama || kind == AIProviderKind::custom;
    return takesTypedModel && !customModelID.empty() ? customModelID : modelID;
}

AIProviderConfig AIProviderConfig::load(const Platform::Defaults& defaults) {
    auto stored = defaults.value(defaultsKey);
    if (!stored) return {};
    try {
        return stored->get<AIProviderConfig>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void AIProviderConfig::save(Platform::Defaults& defaults) const {
    nlohmann::json encoded = *this;
    try {
        (void)encoded.dump(); // text that is not UTF-8 cannot be stored; keep the previous value
    } catch (const nlohmann::json::exception&) {
        return;
    }
    defaults.set(defaultsKey, std::move(encoded));
}

void to_json(nlohmann::json& json, const AIProviderConfig& config) {
    json = {{"kind", config.kind},
            {"baseURL", config.baseURL},
            {"modelID", config.modelID},
            {"customModelID", config.customModelID}};
}

// A throw midway leaves the earlier fields assigned; load() is unaffected because get() fills a
// fresh object that the exception discards.
void from_json(const nlohmann::json& json, AIProviderConfig& config) {
    json.at("kind").get_to(config.kind);
    json.at("baseURL").get_to(config.baseURL);
    json.at("modelID").get_to(config.modelID);
    json.at("customModelID").get_to(config.customModelID);
}

} // namespace Shotmark
