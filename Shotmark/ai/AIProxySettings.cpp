/*
 * Keeps the proxy host in the user defaults and its token in the secret store, and derives the
 * endpoint address from the host on each call. Text is trimmed on the way in, and the token again
 * on the way out.
 */
#include "Shotmark/ai/AIProxySettings.h"

#include "Shotmark/ai/SecretStore.h"
#include "Shotmark/services/WebAddress.h"

#include "Platform/Defaults.h"
#include "Platform/Text.h"

namespace Shotmark {

AIProxySettings::AIProxySettings(SecretStore& secrets, Platform::Defaults& defaults)
    : secrets_(secrets), defaults_(defaults) {}

std::string AIProxySettings::host() const {
    return defaults_.stringValue(hostKey);
}

void AIProxySettings::setHost(std::string_view host) {
    defaults_.set(hostKey, std::string(Platform::Text::trim(host)));
}

SecretLookup AIProxySettings::token() const {
    auto stored = secrets_.lookup(tokenService, tokenAccount);
    // Other failures pass through unchanged, so a caller can tell a locked store from a missing
    // token.
    if (!stored.isFound()) return stored;
    if (!Platform::Text::isValidUtf8(stored.secret)) return {SecretOutcome::noSuchItem, {}};
    std::string token(Platform::Text::trim(stored.secret));
    if (token.empty()) return {SecretOutcome::noSuchItem, {}};
    return {SecretOutcome::found, std::move(token)};
}

bool AIProxySettings::storeToken(std::string_view token) {
    // Checked before the removal, so a rejected token leaves the stored one in place.
    if (!Platform::Text::isValidUtf8(token)) return false;
    secrets_.remove(tokenService, tokenAccount);
    return secrets_.add(tokenService, tokenAccount, std::string(Platform::Text::trim(token)));
}

std::optional<std::string> AIProxySettings::endpoint() const {
    const auto configured = host();
    if (configured.empty()) return std::nullopt;
    const bool hasScheme = configured.find("://") != std::string::npos;
    const auto base = hasScheme ? configured : "https://" + configured;
    // The token must not cross the network in clear.
    if (!WebAddress::keepsSecretsPrivate(base)) return std::nullopt;
    return WebAddress::appendingPathComponent(base, endpointPath);
}

} // namespace Shotmark
