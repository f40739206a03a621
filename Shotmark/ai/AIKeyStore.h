#pragma once

#include "Shotmark/ai/AIProviderKind.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class Defaults;
}

namespace Shotmark {

class SecretStore;

// The API key of each provider kind in the secret store, with flags in the user defaults that tell
// whether a key exists without asking the store. Keys read or stored once are answered from memory.
// Main thread only.
class AIKeyStore {
public:
    static constexpr const char* account = "api-key";
    static constexpr const char* legacyService = "com.orvane.shotmark.claude-api";
    static constexpr const char* anyKeyFlag = "hasAIKey";
    static constexpr const char* legacyKeyFlag = "hasClaudeAPIKey";
    static constexpr const char* migratedFlag = "com.orvane.shotmark.aiKeyMigratedPerProvider";

    AIKeyStore(SecretStore& secrets, Platform::Defaults& defaults);

    static std::string keychainService(AIProviderKind kind);
    static std::string keyFlagName(AIProviderKind kind);

    // The kind's key, trimmed, or none.
    std::optional<std::string> loadAPIKey(AIProviderKind kind);
    // Replaces the kind's key with `key` (trimmed) and sets the flags. A key the secret store did not
    // keep is reported as not stored (false) and sets no flag.
    bool storeAPIKey(std::string_view key, AIProviderKind kind);
    // The first call moves the single key of earlier versions to the anthropic kind; every later call
    // repairs missing per-kind flags from the items that exist.
    void migrateLegacyKey();
    // Whether the saved configuration has a usable route, from the flags alone.
    bool hasAPIKey() const;

private:
    void deleteAPIKey(AIProviderKind kind);
    std::optional<std::string> loadLegacyKey();
    void repairKeyFlags();

    SecretStore& secrets_;
    Platform::Defaults& defaults_;
    std::map<AIProviderKind, std::string> cachedKeys_;
    std::optional<std::string> cachedLegacyKey_;
};

} // namespace Shotmark
