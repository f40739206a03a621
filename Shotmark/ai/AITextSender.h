#pragma once

#include "Shotmark/ai/AIPrompt.h"
#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/AIProviderError.h"

#include "Platform/Result.h"

#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// Asks a language model for one text. Called on the main thread; the completion runs later on the
// main thread, never inside send().
class AITextSender {
public:
    using Completion = std::function<void(Platform::Result<std::string, AIProviderError>)>;

    virtual ~AITextSender() = default;
    // `config` absent: the saved provider configuration.
    virtual void send(AIPrompt prompt, std::optional<AIProviderConfig> config, Completion done) = 0;
};

} // namespace Shotmark
