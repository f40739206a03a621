#include "Shotmark/toolbar/SignedDecimal.h"

#include "Platform/DecimalNumber.h"

#include <cmath>

namespace Shotmark {

std::string SignedDecimal::text(double value, int decimals) {
    std::string digits = Platform::DecimalNumber::fixed(std::fabs(value), decimals);
    // A value that rounds to zero reads "+0.00", never "-0.00".
    const bool negative = std::signbit(value) && digits.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "+") + digits;
}

} // namespace Shotmark
