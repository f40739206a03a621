#pragma once

#include "Shotmark/ai/AIRoute.h"
#include "Shotmark/ai/AITextSender.h"

#include <cstdint>
#include <map>
#include <memory>
#include <thread>

namespace Shotmark {

class AIRequestSender;
class AIRouteChooser;

// The one entry through which the program asks a language model for text: chooses the route (its key
// read on the key store's thread), sends (with retries) on a worker thread and hands the result back through
// MainQueue. Destroying it stops pending waits and transfers; their results are then dropped.
class AIProvider final : public AITextSender {
public:
    AIProvider(AIRouteChooser& routes, const AIRequestSender& sender);
    ~AIProvider() override;
    AIProvider(const AIProvider&) = delete;
    AIProvider& operator=(const AIProvider&) = delete;

    void send(AIPrompt prompt, std::optional<AIProviderConfig> config, Completion done) override;

private:
    struct Workers {
        std::map<std::uint64_t, std::jthread> threads;
        std::uint64_t nextId = 0;
    };

    void startWorker(AIRoute route, AIPrompt prompt, Completion done);
    void finish(Platform::Result<std::string, AIProviderError> result, Completion done,
                std::uint64_t workerId);

    AIRouteChooser& routes_;
    const AIRequestSender& sender_;
    std::shared_ptr<Workers> workers_ = std::make_shared<Workers>();
};

} // namespace Shotmark
