#pragma once

#include "Platform/Error.h"

#include <string>

namespace Shotmark {

// The one error of every AI request.
class AIProviderError {
public:
    enum class Kind { httpError, decodingError, networkError, noAPIKey, keyStoreUnavailable };

    // The provider answered with a status outside 200-299; `body` is the reply's error message.
    static AIProviderError httpError(long long statusCode, std::string body);
    // A reply, response or address is unusable; `text` says what.
    static AIProviderError decodingError(std::string text);
    // No answer was reached; `description` is the transport's own text ("curl error (7): ").
    static AIProviderError networkError(std::string description);
    static AIProviderError noAPIKey();
    // The key store stayed locked (its unlock prompt dismissed) or is not there: the key is unknown.
    static AIProviderError keyStoreUnavailable();

    Kind kind() const { return kind_; }
    long long statusCode() const { return statusCode_; }
    // The reply body of httpError, the text of decodingError, the description of networkError.
    const std::string& text() const { return text_; }

    // Transient failures that a new attempt may cure.
    bool isRetryable() const;
    // The localisation key and values of the message the user is shown.
    Platform::Error errorDescription() const;

    bool operator==(const AIProviderError&) const = default;

private:
    AIProviderError(Kind kind, long long statusCode, std::string text)
        : kind_(kind), statusCode_(statusCode), text_(std::move(text)) {}

    Kind kind_;
    long long statusCode_;
    std::string text_;
};

} // namespace Shotmark
