#pragma once

#include "Shotmark/ai/HttpTransport.h"

namespace Shotmark {

// The transport on libcurl, in process: HTTP/1.1, http and https only, no redirects, TLS always
// verified, replies capped. Header fields are set in process, so keys never appear on a command line.
class CurlTransport final : public HttpTransport {
public:
    static constexpr long defaultTimeoutSeconds = 90;
    // Far above any real reply; a larger one is refused instead of filling memory.
    static constexpr std::size_t maxReplyBytes = std::size_t(8) << 20;
    // "Shotmark/<version>", sent with every request.
    static const char* userAgent();

    CurlTransport();
    Platform::Result<HttpReply, AIProviderError> post(const HttpPost& request,
                                                      std::stop_token stop) const override;

    // The whole seconds given to the client: the request's limit cut to whole seconds, 90 when 0 or less.
    static long timeLimitSeconds(double requested);
};

} // namespace Shotmark
