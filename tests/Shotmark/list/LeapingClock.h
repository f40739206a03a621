#pragma once

#include "Platform/Clock.h"

#include <atomic>
#include <cstddef>

namespace Shotmark::Testing {

// The process's clock while it lives: each read, from any thread, finds the time `step` seconds later
// than the read before (a step of 0 holds the time still). The clock it replaced comes back after it.
class LeapingClock final : public Platform::Clock {
public:
    explicit LeapingClock(double step) : step_(step), replaced_(Platform::Clock::shared()) {
        Platform::Clock::setShared(this);
    }
    ~LeapingClock() override { Platform::Clock::setShared(&replaced_); }
    LeapingClock(const LeapingClock&) = delete;
    LeapingClock& operator=(const LeapingClock&) = delete;

    double now() const override { return step_ * static_cast<double>(++reads_); }

    // Ten minutes at every read.
    static constexpr double minutes = 600;

private:
    double step_;
    Platform::Clock& replaced_;
    mutable std::atomic<std::size_t> reads_ = 0;
};

} // namespace Shotmark::Testing
