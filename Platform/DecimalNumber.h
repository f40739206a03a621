#pragma once

#include <optional>
#include <string_view>

namespace Platform {

// Numbers read from files and typed text, always in the "C" locale whatever the process locale.
class DecimalNumber {
public:
    // The whole text as one strtod number (sign, fraction and exponent allowed); nothing when it is
    // empty, begins with white space, has characters left over or is not finite.
    static std::optional<double> parseFinite(std::string_view text);
};

} // namespace Platform
