/*
 * Asks for a route first, then sends the prompt on a thread of its own and posts the result to the
 * main queue, where the completion runs. The shared Workers block holds the running threads by id.
 * Callbacks keep only a weak pointer to it, so a result arriving after destruction finds nothing
 * and is dropped without calling the completion.
 */
#include "Shotmark/ai/AIProvider.h"

#include "Shotmark/ai/AIRequestSender.h"
#include "Shotmark/ai/AIRouteChooser.h"

#include "Platform/MainQueue.h"

namespace Shotmark {

namespace {

// Worker ids start at 1, because nextId is incremented before use, so erasing this id removes
// nothing.
constexpr std::uint64_t noWorker = 0;

} // namespace

AIProvider::AIProvider(AIRouteChooser& routes, const AIRequestSender& sender)
    : routes_(routes), sender_(sender) {}

AIProvider::~AIProvider() {
    // Each jthread asks its worker to stop and joins it.
    workers_->threads.clear();
}

void AIProvider::send(AIPrompt prompt, std::optional<AIProviderConfig> config, Completion done) {
    std::weak_ptr<Workers> workers = workers_;
    routes_.choose(config,
                   [this, workers, prompt = std::move(prompt), done = std::move(done)](auto route) mutable {
                       // This test must precede any use of `this`: a dead Workers block means the
                       // provider is gone too.
                       if (!workers.lock()) return;
                       if (!route) {
                           finish(Platform::fail(route.error()), std::move(done), noWorker);
                           return;
                       }
                       startWorker(std::move(*route), std::move(prompt), std::move(done));
                   });
}

void AIProvider::startWorker(AIRoute route, AIPrompt prompt, Completion done) {
    const auto workerId = ++workers_->nextId;
    workers_->threads.emplace(workerId,
                              std::jthread([this, route = std::move(route), prompt = std::move(prompt),
                                            done = std::move(done), workerId](std::stop_token stop) mutable {
                                  // The worker does not erase its own entry, since destroying a
                                  // jthread from inside itself would make it join itself; finish()
                                  // posts that step instead.
                                  finish(sender_.send(route, prompt, stop), std::move(done), workerId);
                              }));
}

// Runs on any thread; the completion itself runs on the main thread, while this provider lives.
void AIProvider::finish(Platform::Result<std::string, AIProviderError> result, Completion done,
                        std::uint64_t workerId) {
    std::weak_ptr<Workers> workers = workers_;
    Platform::MainQueue::post(
        [workers, workerId, result = std::move(result), done = std::move(done)]() mutable {
            auto alive = workers.lock();
            if (!alive) return;
            alive->threads.erase(workerId); // the worker has finished; this joins it
            done(std::move(result));
        });
}

} // namespace Shotmark
