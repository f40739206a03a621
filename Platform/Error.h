#pragma once

#include <string>
#include <vector>

namespace Platform {

// A failure the user may see: a localisation key with its values, plus a plain detail for the log.
struct Error {
    std::string key;
    std::vector<std::string> arguments;
    std::string detail;

    bool operator==(const Error&) const = default;
};

} // namespace Platform
