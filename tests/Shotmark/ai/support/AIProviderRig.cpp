/*
 * Drives the AI request layer against the rig's fake server and turns its asynchronous completion
 * into a plain return value.
 */
#include "tests/Shotmark/ai/support/AIProviderRig.h"

#include "Platform/MainQueue.h"
#include "tests/Shotmark/ai/support/KeyStoreCalls.h"

#include <gtest/gtest.h>

#include <memory>

namespace AITestSupport {

using namespace Shotmark;

AIProviderRig::AIProviderRig() {
    // The thread that builds the rig becomes the main thread, whose queue send() later drains.
    Platform::MainQueue::markMainThread();
}

void AIProviderRig::useProvider(AIProviderKind kind, const std::string& key, const std::string& model) {
    defaults.set(AIRouteChooser::showAIToolsKey, true);
    defaults.set(AIKeyStore::migratedFlag, true);
    AIProviderConfig{kind, server.baseURL(), model, ""}.save(defaults);
    if (!key.empty()) {
        EXPECT_TRUE(storeKey(keys, key, kind));
    }
}

Platform::Result<std::string, AIProviderError> AIProviderRig::send(AIPrompt prompt,
                                                                   std::optional<AIProviderConfig> config) {
    // Shared with the completion, which may still run after a timeout has made this function
    // return; a local variable would be gone by then.
    auto result = std::make_shared<std::optional<Platform::Result<std::string, AIProviderError>>>();
    provider.send(std::move(prompt), std::move(config), [result](auto reply) { *result = std::move(reply); });
    if (!Platform::MainQueue::drainUntil([&] { return result->has_value(); }, 30)) {
        // Fails the test but still returns an error, so the caller can go on without reading an
        // empty result.
        ADD_FAILURE() << "no completion";
        return Platform::fail(AIProviderError::decodingError("no completion"));
    }
    return std::move(**result);
}

} // namespace AITestSupport
