/*
 * Waits on a condition that never holds, so that only the timeout or a stop request ends it.
 */
#include "Shotmark/ai/ThreadSleeper.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Shotmark {

void ThreadSleeper::sleep(double seconds, std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    woken.wait_for(lock, stop, std::chrono::duration<double>(seconds), [] { return false; });
}

} // namespace Shotmark
