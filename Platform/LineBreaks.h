#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Platform {

// The characters that end a line wherever a line is shown, drawn or written: CR, LF, VT, FF, NEL,
// U+2028 and U+2029 (the mandatory breaks of Unicode's line breaking), a CR LF pair being one break.
class LineBreaks {
public:
    static constexpr bool isBreak(char32_t character) {
        return (character >= U'\n' && character <= U'\r') || character == U'\u0085' ||
               character == U'\u2028' || character == U'\u2029';
    }
    // Whether `character` belongs to the break that `previous` starts: the LF of a CR LF.
    static constexpr bool continuesBreak(char32_t previous, char32_t character) {
        return previous == U'\r' && character == U'\n';
    }
    // The length in bytes of the break that starts at byte `index` of the UTF-8 `text`, or 0.
    static std::size_t lengthAt(std::string_view text, std::size_t index);
    // The parts of `text` (UTF-8) between its breaks, the empty ones included: n breaks make n + 1 parts.
    static std::vector<std::string_view> parts(std::string_view text);
};

} // namespace Platform
