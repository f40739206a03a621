#pragma once

#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/AIProviderError.h"
#include "Shotmark/ai/AIRoute.h"

#include "Platform/Result.h"

#include <functional>
#include <optional>

namespace Platform {
class Defaults;
}

namespace Shotmark {

class AIKeyStore;
class AIProxySettings;
struct SecretLookup;

// Picks the route of a request: the maker's proxy while "showAITools" is off, else the configured
// provider with the user's key. The settings are read on the main thread, the key or token on the
// key store's thread; the route comes back later on the main thread.
class AIRouteChooser {
public:
    static constexpr const char* showAIToolsKey = "showAITools";
    static constexpr int providerAttempts = 3;

    using Chosen = std::function<void(Platform::Result<AIRoute, AIProviderError>)>;

    AIRouteChooser(Platform::Defaults& defaults, AIKeyStore& keys, AIProxySettings& proxy);

    // noAPIKey when the route lacks its key (or, for the proxy, its host or token);
    // keyStoreUnavailable when the key store could not say. `done` runs at once when no secret is
    // needed to decide.
    void choose(const std::optional<AIProviderConfig>& config, Chosen done);

private:
    void chooseProxyRoute(Chosen done);
    void chooseProviderRoute(const std::optional<AIProviderConfig>& config, Chosen done);
    // The failure of a route whose secret did not come: none when it came, or none is needed.
    static std::optional<AIProviderError> missingSecret(const SecretLookup& secret, bool required);

    Platform::Defaults& defaults_;
    AIKeyStore& keys_;
    AIProxySettings& proxy_;
};

} // namespace Shotmark
