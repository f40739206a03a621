#pragma once

#include <string>

namespace Shotmark {

// Numbers written into prompts: always "." as the decimal point, whatever the process locale.
class PromptNumber {
public:
    // The shortest text that reads back as the same number, with a fractional part (17 -> "17.0").
    static std::string shortestWithFraction(double value);
};

} // namespace Shotmark
