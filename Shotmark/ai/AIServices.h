#pragma once

#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIProvider.h"
#include "Shotmark/ai/AIProxySettings.h"
#include "Shotmark/ai/AIRequestSender.h"
#include "Shotmark/ai/AIRouteChooser.h"
#include "Shotmark/ai/CurlTransport.h"
#include "Shotmark/ai/ThreadSleeper.h"

namespace Platform {
class Defaults;
}

namespace Shotmark {

class SecretStore;

// The request layer assembled: keys, proxy settings, route choice and the provider on libcurl.
// Main thread only.
class AIServices {
public:
    // The application's instance: the Secret Service and the standard user defaults, made on first use.
    static AIServices& shared();

    AIServices(SecretStore& secrets, Platform::Defaults& defaults);
    AIServices(const AIServices&) = delete;
    AIServices& operator=(const AIServices&) = delete;

    AIKeyStore& keys() { return keys_; }
    AIProxySettings& proxy() { return proxy_; }
    AIProvider& provider() { return provider_; }

private:
    AIKeyStore keys_;
    AIProxySettings proxy_;
    AIRouteChooser routes_;
    CurlTransport transport_;
    ThreadSleeper sleeper_;
    AIRequestSender sender_;
    AIProvider provider_;
};

} // namespace Shotmark
