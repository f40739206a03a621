#pragma once

#include "Shotmark/ai/Sleeper.h"

namespace Shotmark {

// Blocks the calling worker thread for the wait, waking at once on a stop request.
class ThreadSleeper final : public Sleeper {
public:
    void sleep(double seconds, std::stop_token stop) override;
};

} // namespace Shotmark
