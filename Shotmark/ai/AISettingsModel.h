#pragma once

#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/AIProviderKind.h"

#include "Platform/Signal.h"

#include <memory>
#include <string>

namespace Platform {
class Defaults;
}

namespace Shotmark {

class AIKeyStore;
class AITextSender;

// What the AI settings pane edits: the stored provider configuration, the provider's key in the key
// store and the "hasAIKey" flag, and a connection test through the provider. Main thread only.
class AISettingsModel {
public:
    enum class TestState { idle, testing, success, failure };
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

    // After every change the pane shows.
    Platform::Signal<>& changed() { return changed_; }

private:
    void refreshKeyFlag();
    void storeKey();
    void finishTest(TestStatus status);

    AIKeyStore& keys_;
    AITextSender& sender_;
    Platform::Defaults& defaults_;
    AIProviderConfig config_;
    std::string apiKey_;
    bool isRevealed_ = false;
    bool keyNotStored_ = false;
    TestStatus testStatus_;
    // Tests outlive the pane; their results are dropped once it is gone.
    std::shared_ptr<AISettingsModel*> self_;
    Platform::Signal<> changed_;
};

} // namespace Shotmark
