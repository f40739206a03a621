/*
 * Turns the current settings into a route or a typed failure, passed to a callback. One setting
 * decides between proxy and provider; each path then fetches its secret through the key store and
 * builds the route only once that lookup is judged sufficient.
 */
#include "Shotmark/ai/AIRouteChooser.h"

#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIProxySettings.h"

#include "Platform/Defaults.h"

namespace Shotmark {

AIRouteChooser::AIRouteChooser(Platform::Defaults& defaults, AIKeyStore& keys, AIProxySettings& proxy)
    : defaults_(defaults), keys_(keys), proxy_(proxy) {}

void AIRouteChooser::choose(const std::optional<AIProviderConfig>& config, Chosen done) {
    if (!defaults_.boolValue(showAIToolsKey)) {
        chooseProxyRoute(std::move(done));
        return;
    }
    chooseProviderRoute(config, std::move(done));
}

// A secret that was found but is empty counts as missing. The lookup's outcome then separates a
// store that answered from one that could not.
std::optional<AIProviderError> AIRouteChooser::missingSecret(const SecretLookup& secret, bool required) {
    if (!required || (secret.isFound() && !secret.secret.empty())) return std::nullopt;
    if (answered(secret.outcome)) return AIProviderError::noAPIKey();
    return AIProviderError::keyStoreUnavailable();
}

void AIRouteChooser::chooseProxyRoute(Chosen done) {
    auto endpoint = proxy_.endpoint();
    if (!endpoint) {
        done(Platform::fail(AIProviderError::noAPIKey()));
        return;
    }
    keys_.onStoreThread<SecretLookup>(
        [&proxy = proxy_](SecretStore&) { return proxy.token(); },
        [endpoint = std::move(*endpoint), done = std::move(done)](SecretLookup token) {
            if (auto missing = missingSecret(token, true)) return done(Platform::fail(*missing));
            // The proxy route names no model and gets a single attempt, against providerAttempts
            // for a provider.
            done(AIRoute{AIRoute::Kind::proxy, endpoint, std::move(token.secret), {}, 1});
        });
}

void AIRouteChooser::chooseProviderRoute(const std::optional<AIProviderConfig>& config, Chosen done) {
    keys_.migrateLegacyKey();
    // Copied, because the callback runs after the caller's config may be gone.
    const auto inUse = config ? *config : AIProviderConfig::load(defaults_);
    keys_.loadAPIKey(inUse.kind, [inUse, done = std::move(done)](SecretLookup key) {
        if (auto missing = missingSecret(key, requiresAPIKey(inUse.kind)))
            return done(Platform::fail(*missing));
        const auto kind = inUse.kind == AIProviderKind::anthropic ? AIRoute::Kind::messages
                                                                  : AIRoute::Kind::chatCompletions;
        // A provider that needs no key gets this far even when the lookup failed, and its route
        // then carries an empty key.
        done(AIRoute{kind, inUse.baseURL, key.isFound() ? std::move(key.secret) : std::string(),
                     inUse.effectiveModelID(), providerAttempts});
    });
}

} // namespace Shotmark
