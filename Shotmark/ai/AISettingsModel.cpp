#include "Shotmark/ai/AISettingsModel.h"

#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIPrompt.h"
#include "Shotmark/ai/AIProviderPresets.h"
#include "Shotmark/ai/AITextSender.h"

#include "Platform/Defaults.h"
#include "Platform/Localizer.h"

namespace Shotmark {

AISettingsModel::AISettingsModel(AIKeyStore& keys, AITextSender& sender, Platform::Defaults& defaults)
    : keys_(keys), sender_(sender), defaults_(defaults), config_(AIProviderConfig::load(defaults)),
      self_(std::make_shared<AISettingsModel*>(this)) {}

AISettingsModel::~AISettingsModel() {
    *self_ = nullptr;
}

bool AISettingsModel::showAITools() const {
    return defaults_.boolValue(showAIToolsKey, false);
}

bool AISettingsModel::needsKey() const {
    return requiresAPIKey(config_.kind);
}

std::string AISettingsModel::keyPlaceholder(AIProviderKind kind) {
    switch (kind) {
    case AIProviderKind::anthropic:
        return "sk-ant-...";
    case AIProviderKind::openai:
        return "sk-...";
    case AIProviderKind::groq:
        return "gsk_...";
    case AIProviderKind::openrouter:
        return "sk-or-...";
    default:
        return "...";
    }
}

void AISettingsModel::refreshKeyFlag() {
    const bool stored = !keyNotStored_ || !needsKey();
    defaults_.set(AIKeyStore::anyKeyFlag, !needsKey() || (!apiKey_.empty() && stored));
}

void AISettingsModel::appear() {
    keys_.migrateLegacyKey();
    apiKey_ = keys_.loadAPIKey(config_.kind).value_or("");
    refreshKeyFlag();
    changed_.emit();
}

void AISettingsModel::disappear() {
    if (needsKey() && !apiKey_.empty()) saveConfiguration();
}

void AISettingsModel::chooseKind(AIProviderKind kind) {
    if (kind == config_.kind) return;
    config_.kind = kind;
    apiKey_ = keys_.loadAPIKey(kind).value_or("");
    keyNotStored_ = false;
    config_.baseURL = std::string(defaultBaseURL(kind));
    const auto& catalogue = models(kind);
    config_.modelID = catalogue.empty() ? std::string() : catalogue.front().id;
    config_.customModelID.clear();
    config_.save(defaults_);
    testStatus_ = {};
    refreshKeyFlag();
    changed_.emit();
}

void AISettingsModel::setBaseURL(std::string baseURL) {
    config_.baseURL = std::move(baseURL);
    config_.save(defaults_);
    changed_.emit();
}

void AISettingsModel::setModelID(std::string modelID) {
    config_.modelID = std::move(modelID);
    config_.save(defaults_);
    changed_.emit();
}

void AISettingsModel::setCustomModelID(std::string customModelID) {
    config_.customModelID = std::move(customModelID);
    config_.save(defaults_);
    changed_.emit();
}

void AISettingsModel::setAPIKey(std::string key) {
    apiKey_ = std::move(key);
    changed_.emit();
}

void AISettingsModel::toggleRevealed() {
    isRevealed_ = !isRevealed_;
    changed_.emit();
}

void AISettingsModel::storeKey() {
    keyNotStored_ = !keys_.storeAPIKey(apiKey_, config_.kind);
}

void AISettingsModel::saveConfiguration() {
    storeKey();
    config_.save(defaults_);
    refreshKeyFlag();
    changed_.emit();
}

void AISettingsModel::startTest() {
    if (needsKey()) storeKey();
    config_.save(defaults_);
    testStatus_ = {TestState::testing, {}};
    changed_.emit();
    std::weak_ptr<AISettingsModel*> self = self_;
    sender_.send(AIPrompt{std::nullopt, "Reply with only \"OK\".", 16}, config_, [self](auto result) {
        const auto alive = self.lock();
        if (!alive || !*alive) return;
        if (result)
            (*alive)->finishTest({TestState::success, {}});
        else
            (*alive)->finishTest(
                {TestState::failure, Platform::Localizer::text(result.error().errorDescription())});
    });
}

void AISettingsModel::finishTest(TestStatus status) {
    testStatus_ = std::move(status);
    changed_.emit();
}

} // namespace Shotmark
