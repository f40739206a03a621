#include "Shotmark/ai/AIRouteChooser.h"

#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIProxySettings.h"

#include "Platform/Defaults.h"

namespace Shotmark {

AIRouteChooser::AIRouteChooser(Platform::Defaults& defaults, AIKeyStore& keys, AIProxySettings& proxy)
    : defaults_(defaults), keys_(keys), proxy_(proxy) {}

Platform::Result<AIRoute, AIProviderError>
AIRouteChooser::choose(const std::optional<AIProviderConfig>& config) {
    if (!defaults_.boolValue(showAIToolsKey)) return proxyRoute();
    return providerRoute(config);
}

Platform::Result<AIRoute, AIProviderError> AIRouteChooser::proxyRoute() const {
    auto endpoint = proxy_.endpoint();
    auto token = proxy_.token();
    if (!endpoint || !token) return Platform::fail(AIProviderError::noAPIKey());
    return AIRoute{AIRoute::Kind::proxy, std::move(*endpoint), std::move(*token), {}, 1};
}

Platform::Result<AIRoute, AIProviderError>
AIRouteChooser::providerRoute(const std::optional<AIProviderConfig>& config) {
    keys_.migrateLegacyKey();
    const auto inUse = config ? *config : AIProviderConfig::load(defaults_);
    auto key = keys_.loadAPIKey(inUse.kind).value_or("");
    if (requiresAPIKey(inUse.kind) && key.empty()) return Platform::fail(AIProviderError::noAPIKey());
    const auto kind =
        inUse.kind == AIProviderKind::anthropic ? AIRoute::Kind::messages : AIRoute::Kind::chatCompletions;
    return AIRoute{kind, inUse.baseURL, std::move(key), inUse.effectiveModelID(), providerAttempts};
}

} // namespace Shotmark
