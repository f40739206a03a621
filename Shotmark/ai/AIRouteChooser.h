#pragma once

#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/AIProviderError.h"
#include "Shotmark/ai/AIRoute.h"

#include "Platform/Result.h"

#include <optional>

namespace Platform {
class Defaults;
}

namespace Shotmark {

class AIKeyStore;
class AIProxySettings;

// Picks the route of a request on the main thread: the maker's proxy while "showAITools" is off,
// else the configured provider with the user's key.
class AIRouteChooser {
public:
    static constexpr const char* showAIToolsKey = "showAITools";
    static constexpr int providerAttempts = 3;

    AIRouteChooser(Platform::Defaults& defaults, AIKeyStore& keys, AIProxySettings& proxy);

    // noAPIKey when the route lacks its key (or, for the proxy, its host or token).
    Platform::Result<AIRoute, AIProviderError> choose(const std::optional<AIProviderConfig>& config);

private:
    Platform::Result<AIRoute, AIProviderError> proxyRoute() const;
    Platform::Result<AIRoute, AIProviderError> providerRoute(const std::optional<AIProviderConfig>& config);

    Platform::Defaults& defaults_;
    AIKeyStore& keys_;
    AIProxySettings& proxy_;
};

} // namespace Shotmark
