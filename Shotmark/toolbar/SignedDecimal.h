#pragma once

#include <string>

namespace Shotmark {

// "+1.50", "-0.10", "+0.000": a number with its sign always written and "." as the decimal point,
// whatever the process locale. Zero is written with "+".
class SignedDecimal {
public:
    static std::string text(double value, int decimals);
};

} // namespace Shotmark
