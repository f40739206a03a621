#pragma once

#include "Shotmark/ai/SecretLookup.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class Defaults;
}

namespace Shotmark {

class SecretStore;

// The maker's AI proxy endpoint: its host is a setting and its access token a secret, both empty
// until configured; no address or token is built into the program.
class AIProxySettings {
public:
    static constexpr const char* hostKey = "com.orvane.shotmark.aiProxyHost";
    static constexpr const char* tokenService = "com.orvane.shotmark.ai-proxy";
    static constexpr const char* tokenAccount = "access-token";
    static constexpr const char* endpointPath = "functions/v1/ai-proxy";

    AIProxySettings(SecretStore& secrets, Platform::Defaults& defaults);

    // A host name ("proxy.example.org", https implied) or an address with its scheme; plain http
    // only to this machine.
    std::string host() const;
    void setHost(std::string_view host);
    // The stored token, trimmed; an empty or non-UTF-8 item is noSuchItem. Blocks on the secret store:
    // called on the key store's thread (AIKeyStore::onStoreThread).
    SecretLookup token() const;
    // True when the secret store kept it. Blocks like token().
    bool storeToken(std::string_view token);

    // The endpoint address; none when the host is empty, not a web address, or plain http to
    // another machine.
    std::optional<std::string> endpoint() const;

private:
    SecretStore& secrets_;
    Platform::Defaults& defaults_;
};

} // namespace Shotmark
