#pragma once

#include <functional>
#include <memory>

namespace Shotmark {

// One thread of its own that runs the key store's calls one after the other, in the order they were
// queued: any of them may wait for a person to answer the store's unlock prompt, which the main
// thread must never do. The thread never holds the process: destroying the worker drops the calls
// not yet started and leaves a call still waiting in the store to end on its own, unjoined.
class SecretStoreWorker {
public:
    using Job = std::function<void()>;

    SecretStoreWorker();
    ~SecretStoreWorker();
    SecretStoreWorker(const SecretStoreWorker&) = delete;
    SecretStoreWorker& operator=(const SecretStoreWorker&) = delete;

    void enqueue(Job job);

private:
    struct Queue;
    std::shared_ptr<Queue> queue_;
};

} // namespace Shotmark
