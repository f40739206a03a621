/*
 * Turns a prompt into a request, posts it and reads the text out of the reply, trying again while
 * the error is retryable and attempts remain. The waits block the calling thread.
 */
#include "Shotmark/ai/AIRequestSender.h"

#include "Shotmark/ai/AIRouteProtocol.h"
#include "Shotmark/ai/HttpTransport.h"
#include "Shotmark/ai/Sleeper.h"

namespace Shotmark {

AIRequestSender::AIRequestSender(const HttpTransport& transport, Sleeper& sleeper,
                                 std::string noTextContentMessage)
    : transport_(transport), sleeper_(sleeper), noTextContentMessage_(std::move(noTextContentMessage)) {}

// Status 429 waits 5 seconds, another retryable error 1.5.
double AIRequestSender::waitAfter(const AIProviderError& error) {
    const bool quotaExceeded = error.kind() == AIProviderError::Kind::httpError && error.statusCode() == 429;
    return quotaExceeded ? quotaWaitSeconds : transientWaitSeconds;
}

// The first step that fails ends the attempt with its own error.
Platform::Result<std::string, AIProviderError>
AIRequestSender::attempt(const AIRoute& route, const AIPrompt& prompt, const std::stop_token& stop) const {
    auto post = AIRouteProtocol::makePost(route, prompt);
    if (!post) return Platform::fail(post.error());
    auto reply = transport_.post(*post, stop);
    if (!reply) return Platform::fail(reply.error());
    return AIRouteProtocol::readReply(route, *reply, noTextContentMessage_);
}

Platform::Result<std::string, AIProviderError>
AIRequestSender::send(const AIRoute& route, const AIPrompt& prompt, std::stop_token stop) const {
    for (int attemptNumber = 1;; ++attemptNumber) {
        auto text = attempt(route, prompt, stop);
        // Counted from 1: a maximum of 3 allows two waits, and 0 still sends once. A requested
        // stop makes this attempt the last, so no wait follows it.
        const bool lastAttempt = attemptNumber >= route.maxAttempts || stop.stop_requested();
        if (text || !text.error().isRetryable() || lastAttempt) return text;
        sleeper_.sleep(waitAfter(text.error()), stop);
    }
}

} // namespace Shotmark
