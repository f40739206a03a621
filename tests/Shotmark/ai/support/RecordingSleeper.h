#pragma once

#include "Shotmark/ai/Sleeper.h"

#include <mutex>
#include <vector>

namespace AITestSupport {

// Records the waits it is asked for and returns at once.
class RecordingSleeper final : public Shotmark::Sleeper {
public:
    void sleep(double seconds, std::stop_token) override {
        std::lock_guard lock(mutex_);
        waits_.push_back(seconds);
    }
    std::vector<double> waits() const {
        std::lock_guard lock(mutex_);
        return waits_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<double> waits_;
};

} // namespace AITestSupport
