#pragma once

#include "Shotmark/ai/AIProviderKind.h"
#include "Shotmark/ai/SecretLookup.h"

#include "Platform/MainQueue.h"
#include "Platform/SerialWorker.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Defaults;
}

namespace Shotmark {

class SecretStore;

// The API key of each provider kind in the secret store, with flags in the user defaults that tell
// whether a key exists without asking the store. Keys read or stored once are answered from memory.
// Called on the main thread; the store itself is only ever asked on the store's own thread, since it
// may wait for its unlock prompt, and every answer comes back later on the main thread. A store that
// stayed locked or is absent changes no flag and no remembered key. While the single key of earlier
// versions is being moved, every read or replacement of a key waits for the move to be over.
class AIKeyStore {
public:
    static constexpr const char* account = "api-key";
    static constexpr const char* legacyService = "com.orvane.shotmark.claude-api";
    static constexpr const char* anyKeyFlag = "hasAIKey";
    static constexpr const char* legacyKeyFlag = "hasClaudeAPIKey";
    static constexpr const char* migratedFlag = "com.orvane.shotmark.aiKeyMigratedPerProvider";

    using LookupDone = std::function<void(SecretLookup)>;
    using StoreDone = std::function<void(bool stored)>;

    AIKeyStore(SecretStore& secrets, Platform::Defaults& defaults);
    ~AIKeyStore();
    AIKeyStore(const AIKeyStore&) = delete;
    AIKeyStore& operator=(const AIKeyStore&) = delete;

    static std::string keychainService(AIProviderKind kind);
    static std::string keyFlagName(AIProviderKind kind);

    // The kind's key read or stored before, without asking the store.
    std::optional<std::string> cachedAPIKey(AIProviderKind kind) const;
    // The kind's key, trimmed; an item that is not UTF-8 answers noSuchItem.
    void loadAPIKey(AIProviderKind kind, LookupDone done);
    // Replaces the kind's key with `key` (trimmed) and sets the flags. A key the secret store did not
    // keep is reported as not stored (false) and sets no flag.
    void storeAPIKey(std::string_view key, AIProviderKind kind, StoreDone done);
    // The first call moves the single key of earlier versions to the anthropic kind; every later call
    // repairs missing per-kind flags from the items that exist, once a move under way is over. `done`
    // runs once it is over.
    void migrateLegacyKey(std::function<void()> done = {});
    // Whether the saved configuration has a usable route, from the flags alone.
    bool hasAPIKey() const;

    // Runs `call` on the store's thread after every call queued before it; `apply` gets its answer
    // on the main thread, while this key store lives.
    template <typename Answer>
    void onStoreThread(std::function<Answer(SecretStore&)> call, std::function<void(Answer)> apply) {
        std::weak_ptr<AIKeyStore*> self = self_;
        worker_.enqueue([&secrets = secrets_, self, call = std::move(call),
                         apply = std::move(apply)](const auto&) mutable {
            Platform::MainQueue::post([self, apply = std::move(apply), answer = call(secrets)]() mutable {
                if (const auto alive = self.lock(); alive && *alive) apply(std::move(answer));
            });
        });
    }

private:
    enum class StoreResult { untouched, removed, stored };

    void lookUpKey(AIProviderKind kind, LookupDone done);
    void replaceKey(std::string_view key, AIProviderKind kind, StoreDone done);
    void loadLegacyKey(LookupDone done);
    void moveLegacyKey(std::function<void()> done);
    // Runs `call` now, or once the move under way is over.
    void afterMove(std::function<void()> call);
    void endMove();
    void repairKeyFlags(std::function<void()> done);
    void applyStore(AIProviderKind kind, const std::string& key, StoreResult result);
    // Runs `work` later on the main thread, while this key store lives.
    void answerLater(std::function<void()> work);

    SecretStore& secrets_;
    Platform::Defaults& defaults_;
    std::map<AIProviderKind, std::string> cachedKeys_;
    std::optional<std::string> cachedLegacyKey_;
    bool movingLegacyKey_ = false;
    std::vector<std::function<void()>> waitingForMove_;
    std::shared_ptr<AIKeyStore*> self_;
    // A call that may wait for a person to answer the store's unlock prompt never holds the process.
    Platform::SerialWorker worker_;
};

} // namespace Shotmark
