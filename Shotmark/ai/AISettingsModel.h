#pragma once

#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/AIProviderKind.h"
#include "Shotmark/ai/SecretLookup.h"

#include "Platform/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Platform {
class Defaults;
}

namespace Shotmark {

class AIKeyStore;
class AITextSender;

// What the AI settings pane edits: the stored provider configuration, the provider's key in the key
// store and the "hasAIKey" flag, and a connection test through the provider. Main thread only; the
// key store answers later, and a store that stayed locked or is absent is said, never taken for "no
// key": the key flag is then left as it was.
class AISettingsModel {
public:
    enum class TestState { idle, testing, success, failure };
    // What the key store last said of the provider's key: nothing wrong, or why it could not be read.
    enum class KeyStoreState { ready, locked, absent };
    struct TestStatus {
        TestState state = TestState::idle;
        std::string message; // the failure's description, already localised
        bool operator==(const TestStatus&) const = default;
    };

    static constexpr const char* showAIToolsKey = "showAITools";

    AISettingsModel(AIKeyStore& keys, AITextSender& sender, Platform::Defaults& defaults);
    ~AISettingsModel();
    AISettingsModel(const AISettingsModel&) = delete;
    AISettingsModel& operator=(const AISettingsModel&) = delete;

    const AIProviderConfig& config() const { return config_; }
    const std::string& apiKey() const { return apiKey_; }
    bool isRevealed() const { return isRevealed_; }
    const TestStatus& testStatus() const { return testStatus_; }
    // The last "ai.save" or test could not put the key into the key store.
    bool keyNotStored() const { return keyNotStored_; }
    // A lookup or a save is waiting for the key store (its unlock prompt may be up).
    bool isWaitingForKeyStore() const { return keyLookups_ + keySaves_ > 0; }
    bool isSavingKey() const { return keySaves_ > 0; }
    KeyStoreState keyStoreState() const { return keyStoreState_; }
    // A key typed and not yet given to the store.
    bool hasUnsavedKey() const { return needsKey() && keyEdited_ && !apiKey_.empty(); }
    bool showAITools() const;
    // Save and test need some text in the key field; blanks count.
    bool hasKeyText() const { return !apiKey_.empty(); }
    bool needsKey() const;
    // The literal placeholder of the key field: the provider's key prefix and "...".
    static std::string keyPlaceholder(AIProviderKind kind);

    void appear();
    void disappear();
    void chooseKind(AIProviderKind kind);
    void setBaseURL(std::string baseURL);
    void setModelID(std::string modelID);
    void setCustomModelID(std::string customModelID);
    // The typed key, kept as typed; the store trims what it keeps.
    void setAPIKey(std::string key);
    void toggleRevealed();
    void saveConfiguration();
    // Stores the key and configuration, then asks the provider for a short reply; the result comes
    // back later on the main thread.
    void startTest();
    // Before the program quits: stores a key typed and not yet stored, then says, once no save waits
    // any more, whether the last one was kept; at once (true) when nothing waits.
    void settleKey(std::function<void(bool stored)> settled);

    // After every change the pane shows.
    Platform::Signal<>& changed() { return changed_; }

private:
    void refreshKeyFlag();
    void loadKey();
    void takeLookup(SecretLookup stored);
    void storeKey(std::function<void()> then);
    void finishStore(bool stored, const std::string& typed);
    void sendTest();
    void finishTest(TestStatus status);
    // Runs `work` with the key store's answer while this model lives: answers may come after the pane
    // is gone.
    template <typename Answer, typename Work> std::function<void(Answer)> whileAlive(Work work) {
        return
            [self = std::weak_ptr<AISettingsModel*>(self_), work = std::move(work)](Answer answer) mutable {
                if (const auto alive = self.lock(); alive && *alive) work(std::move(answer));
            };
    }

    AIKeyStore& keys_;
    AITextSender& sender_;
    Platform::Defaults& defaults_;
    AIProviderConfig config_;
    std::string apiKey_;
    bool isRevealed_ = false;
    bool keyNotStored_ = false;
    // The key field holds text the user typed since the key was last read or its store was tried.
    bool keyEdited_ = false;
    int keyLookups_ = 0;
    int keySaves_ = 0;
    // Answers to an earlier lookup (of another provider) are dropped.
    std::uint64_t lookupNumber_ = 0;
    KeyStoreState keyStoreState_ = KeyStoreState::ready;
    std::function<void(bool stored)> settled_;
    TestStatus testStatus_;
    // Tests outlive the pane; their results are dropped once it is gone.
    std::shared_ptr<AISettingsModel*> self_;
    Platform::Signal<> changed_;
};

} // namespace Shotmark
