#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Numbers read from and written to files, prompts and commands: always "." as the decimal point,
// whatever the process locale.
class DecimalNumber {
public:
    // The whole text as one strtod number (sign, fraction and exponent allowed); nothing when it is
    // empty, begins with white space, has characters left over or is not finite.
    static std::optional<double> parseFinite(std::string_view text);
    // C's "%.Nf" with N = `decimals`.
    static std::string fixed(double value, int decimals);
    // The shortest text that reads back as the same number.
    static std::string shortest(double value);
};

} // namespace Platform
