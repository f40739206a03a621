#pragma once

#include <optional>
#include <string>

namespace Shotmark {

// What one AI request asks: an optional system prompt (absent: none is sent at all), one user
// message and the provider's token limit.
struct AIPrompt {
    std::optional<std::string> system;
    std::string userMessage;
    int maxTokens = 4096;

    bool operator==(const AIPrompt&) const = default;
};

} // namespace Shotmark
