#pragma once

#include <cstdint>

namespace Shotmark {

// One find match inside one line, in user-perceived characters from the start of the line.
struct HighlightRange {
    std::int64_t characterOffset = 0;
    std::int64_t characterLength = 0;
    bool isCurrent = false;

    bool operator==(const HighlightRange&) const = default;
};

} // namespace Shotmark
