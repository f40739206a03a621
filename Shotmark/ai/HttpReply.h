#pragma once

#include <string>

namespace Shotmark {

// What came back from one POST: the body and the HTTP status (0 when none could be read).
struct HttpReply {
    std::string body;
    long long statusCode = 0;

    bool operator==(const HttpReply&) const = default;
};

} // namespace Shotmark
