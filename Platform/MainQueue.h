#pragma once

#include <functional>

namespace Platform {

// Hands work from any thread to the main thread. The app binds it to the Qt event loop; without a
// binding, posted work waits in a queue that tests run with drain() or drainUntil().
class MainQueue {
public:
    using Dispatcher = std::function<void(std::function<void()>)>;

    // Thread-safe. The work runs later on the main thread, never inside post().
    static void post(std::function<void()> work);

    // Binds the queue to an event loop; work already waiting is handed over. An empty dispatcher
    // returns to the manual queue.
    static void setDispatcher(Dispatcher dispatcher);

    // Runs the work waiting now (and work it posts) on the calling thread; returns how many ran.
    static std::size_t drain();
    // Runs posted work as it arrives until `done()` holds or `timeoutSeconds` pass; true when done.
    static bool drainUntil(const std::function<bool()>& done, double timeoutSeconds);

    // The thread that called markMainThread() (the first caller of any MainQueue function by default).
    static void markMainThread();
    static bool isMainThread();
};

} // namespace Platform
