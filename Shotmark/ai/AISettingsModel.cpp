#include "Shotmark/ai/AISettingsModel.h"

#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIPrompt.h"
#include "Shotmark/ai/AIProviderPresets.h"
#include "Shotmark/ai/AITextSender.h"

#include "Platform/Defaults.h"
#include "Platform/Localizer.h"

#include <utility>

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
    if (needsKey()) {
        loadKey();
        return;
    }
    refreshKeyFlag();
    changed_.emit();
}

// A key read before is shown at once, without a moment of waiting for the store.
void AISettingsModel::loadKey() {
    const auto number = ++lookupNumber_;
    if (auto cached = keys_.cachedAPIKey(config_.kind)) {
        takeLookup({SecretOutcome::found, std::move(*cached)});
        changed_.emit();
        return;
    }
    ++keyLookups_;
    keys_.loadAPIKey(config_.kind, whileAlive<SecretLookup>([this, number](SecretLookup stored) {
                         --keyLookups_;
                         if (number == lookupNumber_) takeLookup(std::move(stored));
                         changed_.emit();
                     }));
    changed_.emit();
}

// Text typed while the store was asked stays; only an answer of the store moves the key flag.
void AISettingsModel::takeLookup(SecretLookup stored) {
    if (!answered(stored.outcome)) {
        keyStoreState_ =
            stored.outcome == SecretOutcome::absent ? KeyStoreState::absent : KeyStoreState::locked;
        return;
    }
    keyStoreState_ = KeyStoreState::ready;
    if (!keyEdited_) apiKey_ = stored.isFound() ? std::move(stored.secret) : std::string();
    refreshKeyFlag();
}

void AISettingsModel::disappear() {
    if (hasUnsavedKey()) saveConfiguration();
}

void AISettingsModel::chooseKind(AIProviderKind kind) {
    if (kind == config_.kind) return;
    config_.kind = kind;
    apiKey_.clear();
    keyEdited_ = false;
    keyNotStored_ = false;
    keyStoreState_ = KeyStoreState::ready;
    config_.baseURL = std::string(defaultBaseURL(kind));
    const auto& catalogue = models(kind);
    config_.modelID = catalogue.empty() ? std::string() : catalogue.front().id;
    config_.customModelID.clear();
    config_.save(defaults_);
    testStatus_ = {};
    if (needsKey()) {
        loadKey();
        return;
    }
    ++lookupNumber_;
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
    keyEdited_ = true;
    changed_.emit();
}

void AISettingsModel::toggleRevealed() {
    isRevealed_ = !isRevealed_;
    changed_.emit();
}

void AISettingsModel::storeKey(std::function<void()> then) {
    ++keySaves_;
    keys_.storeAPIKey(apiKey_, config_.kind,
                      whileAlive<bool>([this, typed = apiKey_, then = std::move(then)](bool stored) {
                          finishStore(stored, typed);
                          then();
                      }));
    changed_.emit();
}

// A key the store did not keep leaves the key flag as it was: the store holds what it held before.
void AISettingsModel::finishStore(bool stored, const std::string& typed) {
    --keySaves_;
    keyNotStored_ = !stored;
    // Tried once: leaving the pane does not ask again for the same text; its note says it was not kept.
    if (apiKey_ == typed) keyEdited_ = false;
    if (stored) {
        keyStoreState_ = KeyStoreState::ready;
        refreshKeyFlag();
    }
    changed_.emit();
    if (keySaves_ == 0 && settled_) std::exchange(settled_, {})(stored);
}

void AISettingsModel::saveConfiguration() {
    config_.save(defaults_);
    if (needsKey()) {
        storeKey([] {});
        return;
    }
    refreshKeyFlag();
    changed_.emit();
}

void AISettingsModel::startTest() {
    config_.save(defaults_);
    testStatus_ = {TestState::testing, {}};
    if (needsKey()) {
        storeKey([this] { sendTest(); });
        return;
    }
    changed_.emit();
    sendTest();
}

void AISettingsModel::settleKey(std::function<void(bool stored)> settled) {
    if (hasUnsavedKey()) saveConfiguration();
    if (keySaves_ == 0) {
        settled(true);
        return;
    }
    settled_ = std::move(settled);
}

void AISettingsModel::sendTest() {
    sender_.send(AIPrompt{std::nullopt, "Reply with only \"OK\".", 16}, config_,
                 whileAlive<Platform::Result<std::string, AIProviderError>>([this](auto result) {
                     if (result)
                         finishTest({TestState::success, {}});
                     else
                         finishTest({TestState::failure,
                                     Platform::Localizer::text(result.error().errorDescription())});
                 }));
}

void AISettingsModel::finishTest(TestStatus status) {
    testStatus_ = std::move(status);
    changed_.emit();
}

} // namespace Shotmark
