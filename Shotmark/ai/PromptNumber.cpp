/*
 * Appends ".0" to finite numbers written without point or exponent; infinity and NaN pass through
 * unchanged.
 */
#include "Shotmark/ai/PromptNumber.h"

#include "Platform/DecimalNumber.h"

#include <cmath>

namespace Shotmark {

std::string PromptNumber::shortestWithFraction(double value) {
    std::string text = Platform::DecimalNumber::shortest(value);
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

} // namespace Shotmark
