#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Base64 of RFC 4648, standard alphabet, with padding.
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    // Strict: the length must be a multiple of four and only the alphabet and final padding appear.
    static std::optional<std::string> decode(std::string_view text);
};

} // namespace Platform
