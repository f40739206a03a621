#include "Shotmark/ai/PromptNumber.h"

#include <charconv>
#include <cmath>

namespace Shotmark {

std::string PromptNumber::fixed(double value, int digits) {
    char buffer[400];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    return std::string(buffer, written.ptr);
}

std::string PromptNumber::shortestWithFraction(double value) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, written.ptr);
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

} // namespace Shotmark
