#include "Platform/Clock.h"

#include <chrono>

namespace Platform {

namespace {
Clock* sharedOverride = nullptr;
}

double SteadyClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock& Clock::shared() {
    static SteadyClock steady;
    return sharedOverride ? *sharedOverride : steady;
}

void Clock::setShared(Clock* clock) { sharedOverride = clock; }

} // namespace Platform
