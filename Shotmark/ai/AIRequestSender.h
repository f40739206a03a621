#pragma once

#include "Shotmark/ai/AIPrompt.h"
#include "Shotmark/ai/AIProviderError.h"
#include "Shotmark/ai/AIRoute.h"

#include "Platform/Result.h"

#include <stop_token>
#include <string>

namespace Shotmark {

class HttpTransport;
class Sleeper;

// Sends one prompt along a chosen route, retrying transient failures. Blocking: runs on a worker
// thread.
class AIRequestSender {
public:
    static constexpr double quotaWaitSeconds = 5.0;
    static constexpr double transientWaitSeconds = 1.5;

    // `noTextContentMessage`: the localised text of "ai.error.noTextContent".
    AIRequestSender(const HttpTransport& transport, Sleeper& sleeper, std::string noTextContentMessage);

    Platform::Result<std::string, AIProviderError> send(const AIRoute& route, const AIPrompt& prompt,
                                                        std::stop_token stop) const;

private:
    Platform::Result<std::string, AIProviderError> attempt(const AIRoute& route, const AIPrompt& prompt,
                                                           const std::stop_token& stop) const;
    static double waitAfter(const AIProviderError& error);

    const HttpTransport& transport_;
    Sleeper& sleeper_;
    std::string noTextContentMessage_;
};

} // namespace Shotmark
