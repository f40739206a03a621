#include "Shotmark/ai/AIKeyStore.h"

#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/SecretStore.h"

#include "Platform/Defaults.h"
#include "Platform/Text.h"

namespace Shotmark {

AIKeyStore::AIKeyStore(SecretStore& secrets, Platform::Defaults& defaults)
    : secrets_(secrets), defaults_(defaults) {}

std::string AIKeyStore::keychainService(AIProviderKind kind) {
    return "com.orvane.shotmark.ai-" + std::string(rawValue(kind));
}

std::string AIKeyStore::keyFlagName(AIProviderKind kind) {
    return "hasAIKey-" + std::string(rawValue(kind));
}

std::optional<std::string> AIKeyStore::loadAPIKey(AIProviderKind kind) {
    if (auto cached = cachedKeys_.find(kind); cached != cachedKeys_.end()) return cached->second;
    auto stored = secrets_.lookup(keychainService(kind), account);
    if (!stored || !Platform::Text::isValidUtf8(*stored)) return std::nullopt;
    std::string key(Platform::Text::trim(*stored));
    cachedKeys_[kind] = key;
    return key;
}

bool AIKeyStore::storeAPIKey(std::string_view key, AIProviderKind kind) {
    if (!Platform::Text::isValidUtf8(key)) return false;
    const std::string trimmed(Platform::Text::trim(key));
    deleteAPIKey(kind);
    if (!secrets_.add(keychainService(kind), account, trimmed)) return false;
    cachedKeys_[kind] = trimmed;
    defaults_.set(anyKeyFlag, true);
    defaults_.set(keyFlagName(kind), true);
    return true;
}

void AIKeyStore::deleteAPIKey(AIProviderKind kind) {
    secrets_.remove(keychainService(kind), account);
    cachedKeys_.erase(kind);
    defaults_.remove(keyFlagName(kind));
}

std::optional<std::string> AIKeyStore::loadLegacyKey() {
    if (cachedLegacyKey_) return cachedLegacyKey_;
    auto stored = secrets_.lookup(legacyService, account);
    if (!stored || !Platform::Text::isValidUtf8(*stored)) return std::nullopt;
    cachedLegacyKey_ = std::move(stored);
    return cachedLegacyKey_;
}

void AIKeyStore::migrateLegacyKey() {
    if (defaults_.boolValue(migratedFlag)) {
        repairKeyFlags();
        return;
    }
    defaults_.set(migratedFlag, true);
    auto legacy = loadLegacyKey();
    if (!legacy || legacy->empty()) return;
    if (loadAPIKey(AIProviderKind::anthropic)) return;
    storeAPIKey(*legacy, AIProviderKind::anthropic);
}

void AIKeyStore::repairKeyFlags() {
    if (!defaults_.boolValue(anyKeyFlag) && !defaults_.boolValue(legacyKeyFlag)) return;
    for (auto kind : allAIProviderKinds) {
        if (!requiresAPIKey(kind) || defaults_.boolValue(keyFlagName(kind))) continue;
        if (secrets_.contains(keychainService(kind), account)) defaults_.set(keyFlagName(kind), true);
    }
}

bool AIKeyStore::hasAPIKey() const {
    const auto kind = AIProviderConfig::load(defaults_).kind;
    if (!requiresAPIKey(kind)) return true;
    return defaults_.boolValue(keyFlagName(kind)) || defaults_.boolValue(anyKeyFlag) ||
           defaults_.boolValue(legacyKeyFlag);
}

} // namespace Shotmark
