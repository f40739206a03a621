#pragma once

#include <unicode/umachine.h>

#include <cstddef>
#include <string_view>

namespace Shotmark {

// Steps over the Unicode scalars of UTF-8 text for hand-written scanners, classing them as the
// regular expressions they replace did: a byte of no character is neither white space nor a line end.
class ScalarRun {
public:
    // The scalar at `offset`, which moves past it; U_SENTINEL for a byte of no character.
    static UChar32 next(std::string_view text, std::size_t& offset);
    static UChar32 at(std::string_view text, std::size_t offset);
    // The offset of the scalar that ends at `offset`.
    static std::size_t previousOffset(std::string_view text, std::size_t offset);
    // The offset past the scalars from `from` on that `belongs` accepts.
    static std::size_t end(std::string_view text, std::size_t from, bool (*belongs)(UChar32));

    static bool isWhiteSpace(UChar32 scalar);
    static bool isNoWhiteSpace(UChar32 scalar);
    // LF, VT, FF, CR, NEL, LS and PS.
    static bool isLineEnd(UChar32 scalar);
    static bool isNoLineEnd(UChar32 scalar);
};

} // namespace Shotmark
