#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Shotmark {

// One POST to perform: address, header fields, exact body and the time limit of the attempt.
struct HttpPost {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 0; // 0 or less means the transport's default

    // Sets a header field; a field of the same name (any letter case) is replaced.
    void setHeader(std::string_view name, std::string_view value);
    const std::string* header(std::string_view name) const;

    bool operator==(const HttpPost&) const = default;
};

} // namespace Shotmark
