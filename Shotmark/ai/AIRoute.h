#pragma once

#include <string>

namespace Shotmark {

// Where one request goes, chosen on the main thread: the address, the secret that opens it and
// the model. Lives only as long as its request.
struct AIRoute {
    enum class Kind { proxy, messages, chatCompletions };

    Kind kind = Kind::messages;
    std::string baseURL; // the full endpoint for the proxy route
    std::string key;     // API key or proxy access token; empty for a local server without one
    std::string modelID;
    int maxAttempts = 1;
};

} // namespace Shotmark
