#pragma once

#include <stop_token>

namespace Shotmark {

// Waits between request attempts on a worker thread; tests record the waits instead.
class Sleeper {
public:
    virtual ~Sleeper() = default;
    // Returns after `seconds`, or earlier once `stop` is requested.
    virtual void sleep(double seconds, std::stop_token stop) = 0;
};

} // namespace Shotmark
