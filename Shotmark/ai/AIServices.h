#pragma once

#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIProvider.h"
#include "Shotmark/ai/AIProxySettings.h"
#include "Shotmark/ai/AIRequestSender.h"
#include "Shotmark/ai/AIReviewEngine.h"
#include "Shotmark/ai/AIRouteChooser.h"
#include "Shotmark/ai/CurlTransport.h"
#include "Shotmark/ai/LanguagePackNorms.h"
#include "Shotmark/ai/SubtitleRewriter.h"
#include "Shotmark/ai/ThreadSleeper.h"

namespace Platform {
class Defaults;
}

namespace Shotmark {

class SecretStore;

// The AI engine assembled: keys, proxy settings, route choice, the provider on libcurl, and the
// review engine and rewriter on the norms subsystem. Main thread only.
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
    AIReviewEngine& reviewEngine() { return reviewEngine_; }
    const SubtitleRewriter& rewriter() const { return rewriter_; }
    // What a window's own provider is made of (AIWindowSession).
    AIRouteChooser& routes() { return routes_; }
    const AIRequestSender& requestSender() const { return sender_; }
    const AINorms& norms() const { return norms_; }
    Platform::Defaults& defaults() { return defaults_; }

private:
    Platform::Defaults& defaults_;
    AIKeyStore keys_;
    AIProxySettings proxy_;
    AIRouteChooser routes_;
    CurlTransport transport_;
    ThreadSleeper sleeper_;
    AIRequestSender sender_;
    AIProvider provider_;
    LanguagePackNorms norms_;
    AIReviewEngine reviewEngine_;
    SubtitleRewriter rewriter_;
};

} // namespace Shotmark
