#pragma once

#include "Shotmark/ai/AIProviderError.h"
#include "Shotmark/ai/HttpPost.h"
#include "Shotmark/ai/HttpReply.h"

#include "Platform/Result.h"

#include <stop_token>

namespace Shotmark {

// Performs one POST and waits for its reply. Blocking: called on a worker thread, never the main one.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // A stop request ends the transfer early as a network error.
    virtual Platform::Result<HttpReply, AIProviderError> post(const HttpPost& request,
                                                              std::stop_token stop) const = 0;
};

} // namespace Shotmark
