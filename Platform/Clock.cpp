/*
 * Supplies the process-wide clock; a replacement is held by plain pointer and not owned, so it
 * must outlive its use here.
 */
#include "Platform/Clock.h"

#include <chrono>

namespace Platform {

namespace {
Clock* sharedClockOverride = nullptr;
}

double SteadyClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock& Clock::shared() {
    static SteadyClock steady;
    return sharedClockOverride ? *sharedClockOverride : steady;
}

void Clock::setShared(Clock* clock) {
    sharedClockOverride = clock;
}

} // namespace Platform
