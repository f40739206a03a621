#pragma once

#include <functional>
#include <string>

namespace Shotmark {

// Fetches the release feed: the body of one GET, or why there is none. The answer comes later, on
// the main thread.
class ReleaseFeedClient {
public:
    struct Response {
        bool reached = false;
        std::string body;
        std::string failure;
    };

    virtual ~ReleaseFeedClient() = default;
    virtual void fetch(const std::string& address, std::function<void(Response)> done) = 0;
};

} // namespace Shotmark
