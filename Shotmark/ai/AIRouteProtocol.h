#pragma once

#include "Shotmark/ai/AIPrompt.h"
#include "Shotmark/ai/AIProviderError.h"
#include "Shotmark/ai/AIRoute.h"
#include "Shotmark/ai/HttpPost.h"
#include "Shotmark/ai/HttpReply.h"

#include "Platform/Result.h"

#include <string>

namespace Shotmark {

// The wire format of the three routes: the POST of a prompt and the text of a reply.
class AIRouteProtocol {
public:
    static constexpr double attemptTimeoutSeconds = 60;

    // Fails with the invalid-address text naming the base address when it is not an http or https one.
    static Platform::Result<HttpPost, AIProviderError> makePost(const AIRoute& route, const AIPrompt& prompt);
    // The reply's text; `noTextContentMessage` is the text of the failure for a reply without one.
    static Platform::Result<std::string, AIProviderError>
    readReply(const AIRoute& route, const HttpReply& reply, const std::string& noTextContentMessage);
    // httpError with the reply's "error"."message", else the body itself.
    static AIProviderError httpErrorFromReply(long long statusCode, const std::string& body);

private:
    static std::string routePath(AIRoute::Kind kind);
    static std::string bodyOf(const AIRoute& route, const AIPrompt& prompt);
    static void setRouteHeaders(const AIRoute& route, HttpPost& post);
};

} // namespace Shotmark
