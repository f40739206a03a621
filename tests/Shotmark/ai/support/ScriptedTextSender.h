#pragma once

#include "Shotmark/ai/AITextSender.h"

#include <deque>
#include <vector>

namespace AITestSupport {

// Answers each request with the next scripted result, later on the main queue, and keeps the
// prompts it was given.
class ScriptedTextSender final : public Shotmark::AITextSender {
public:
    using Answer = Platform::Result<std::string, Shotmark::AIProviderError>;

    void send(Shotmark::AIPrompt prompt, std::optional<Shotmark::AIProviderConfig> config,
              Completion done) override;

    std::deque<Answer> answers;
    std::vector<Shotmark::AIPrompt> prompts;
    std::vector<std::optional<Shotmark::AIProviderConfig>> configs;
};

} // namespace AITestSupport
