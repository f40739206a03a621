#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Shotmark {

// Text rules shared by the checks and fixes. A character is a grapheme cluster; its letter
// properties are those of its first code point.
struct NormsText {
    // Removes spaces and tabs (nothing else) from both ends.
    static std::string_view trimSpacesAndTabs(std::string_view text);
    // Removes horizontal white space (space separators and tabs, never line breaks) from both ends.
    static std::string_view trimHorizontalSpace(std::string_view text);
    static bool isHorizontalSpace(char32_t codePoint);

    // The number of characters.
    static std::int64_t length(std::string_view text);
    // More than `characters` characters. Reads about that many, not the whole text.
    static bool longerThan(std::string_view text, std::int64_t characters);
    // The byte offset where the first character ends; 0 for an empty text. Reads about that
    // character, not the whole text.
    static std::size_t firstCharacterEnd(std::string_view text);
    // The last character is exactly one of the ASCII marks in `asciiCandidates`.
    static bool lastCharacterIsOneOf(std::string_view text, std::string_view asciiCandidates);
    // The last character is exactly `character`, a single code point that stands alone (no mark).
    static bool lastCharacterIs(std::string_view text, std::string_view character);
    static bool startsWithLowercaseLetter(std::string_view text);
    static bool startsWithUppercaseLetter(std::string_view text);
    // The first character upper-cased (full mapping: it may grow), the rest unchanged.
    static std::string upperFirstCharacter(std::string_view text);

    static char32_t firstCodePoint(std::string_view text);
    // The first code point that is not in `skipped`; U+0000 when there is none.
    static char32_t firstCodePointNotIn(std::string_view text, std::u32string_view skipped);
    static bool isLowercase(char32_t codePoint);
    static bool isUppercase(char32_t codePoint);

    // Every occurrence of `what`, left to right without overlaps, replaced by `by`.
    static std::string replacingAll(std::string_view text, std::string_view what, std::string_view by);
    // The same in place: a text without `what` is left as it is, never copied.
    static void replaceAll(std::string& text, std::string_view what, std::string_view by);
};

} // namespace Shotmark
