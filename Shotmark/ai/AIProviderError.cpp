/*
 * Builds the error values of AI requests, decides which of them deserve another attempt and maps
 * each to a localisation key with its values. An HTTP status with a message of its own hides the
 * reply body; other statuses show the number and the start of the body.
 */
#include "Shotmark/ai/AIProviderError.h"

#include "Platform/Text.h"

#include <optional>

namespace Shotmark {

namespace {

constexpr std::size_t shownBodyCharacters = 120;

std::optional<std::string> keyOfNamedStatus(long long statusCode) {
    switch (statusCode) {
    case 401:
        return "ai.error.invalidKey";
    case 403:
        return "ai.error.accessDenied";
    case 408:
        return "ai.error.timeout";
    case 429:
        return "ai.error.quotaExceeded";
    case 500:
        return "ai.error.server500";
    case 502:
        return "ai.error.badGateway";
    case 503:
        return "ai.error.unavailable";
    default:
        return std::nullopt;
    }
}

// Cuts on grapheme boundaries, so no visible character or UTF-8 sequence is split. The comparison
// counts n characters as n + 1 boundaries: with a count of 120, 121 boundaries return the whole
// text, while 122 cut it at boundaries[120], where character 121 starts.
std::string leadingCharacters(std::string_view text, std::size_t count) {
    const auto boundaries = Platform::Text::graphemeBoundaries(text);
    if (boundaries.size() <= count + 1) return std::string(text);
    return std::string(text.substr(0, boundaries[count]));
}

// For example, 429 gives only the quota message, while 404 gives the generic one with "404" and up
// to 120 characters of the body.
Platform::Error httpErrorDescription(long long statusCode, const std::string& body) {
    if (auto key = keyOfNamedStatus(statusCode)) return {*key, {}, {}};
    return {"ai.error.generic %lld %@",
            {std::to_string(statusCode), leadingCharacters(body, shownBodyCharacters)},
            {}};
}

} // namespace

AIProviderError AIProviderError::httpError(long long statusCode, std::string body) {
    return {Kind::httpError, statusCode, std::move(body)};
}

AIProviderError AIProviderError::decodingError(std::string text) {
    return {Kind::decodingError, 0, std::move(text)};
}

AIProviderError AIProviderError::networkError(std::string description) {
    return {Kind::networkError, 0, std::move(description)};
}

AIProviderError AIProviderError::noAPIKey() {
    return {Kind::noAPIKey, 0, {}};
}

AIProviderError AIProviderError::keyStoreUnavailable() {
    return {Kind::keyStoreUnavailable, 0, {}};
}

// Having a named message does not make a status retryable: 401, 403 and 408 are named above but
// end the request, as do decoding and key errors.
bool AIProviderError::isRetryable() const {
    if (kind_ == Kind::networkError) return true;
    if (kind_ != Kind::httpError) return false;
    return statusCode_ == 429 || statusCode_ == 500 || statusCode_ == 502 || statusCode_ == 503;
}

Platform::Error AIProviderError::errorDescription() const {
    switch (kind_) {
    case Kind::httpError:
        return httpErrorDescription(statusCode_, text_);
    case Kind::decodingError:
        return {"ai.error.decoding %@", {text_}, {}};
    case Kind::networkError:
        return {"ai.error.network %@", {text_}, {}};
    case Kind::noAPIKey:
        return {"ai.error.noAPIKey", {}, {}};
    case Kind::keyStoreUnavailable:
        return {"ai.error.keyStoreUnavailable", {}, {}};
    }
    return {};
}

} // namespace Shotmark
