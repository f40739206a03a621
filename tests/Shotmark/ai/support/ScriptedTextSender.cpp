/*
 * Keeps the prompt and config of a request, takes the front scripted answer and posts the
 * completion, so a test must run the main queue to receive it.
 */
#include "tests/Shotmark/ai/support/ScriptedTextSender.h"

#include "Platform/MainQueue.h"

namespace AITestSupport {

void ScriptedTextSender::send(Shotmark::AIPrompt prompt, std::optional<Shotmark::AIProviderConfig> config,
                              Completion done) {
    prompts.push_back(std::move(prompt));
    configs.push_back(std::move(config));
    // Stays the answer once the script has run out, so an extra request ends in an error.
    Answer answer = Platform::fail(Shotmark::AIProviderError::decodingError("no scripted answer"));
    if (!answers.empty()) {
        answer = std::move(answers.front());
        answers.pop_front();
    }
    Platform::MainQueue::post(
        [done = std::move(done), answer = std::move(answer)]() mutable { done(std::move(answer)); });
}

} // namespace AITestSupport
