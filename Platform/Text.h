#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Unicode text rules on ICU. All text is UTF-8; a "character" is a grapheme cluster
// (what a user calls a character). Invalid UTF-8 is read as U+FFFD per bad byte.
class Text {
public:
    static std::size_t graphemeCount(std::string_view text);
    // Byte offsets of every grapheme boundary, from 0 to text.size() inclusive.
    static std::vector<std::size_t> graphemeBoundaries(std::string_view text);
    // The grapheme clusters as slices of `text`.
    static std::vector<std::string_view> graphemes(std::string_view text);

    static std::string upper(std::string_view text); // root locale
    static std::string lower(std::string_view text); // root locale
    static std::string nfc(std::string_view text);
    static std::string nfd(std::string_view text);
    // Removes Unicode white space and line breaks from both ends.
    static std::string_view trim(std::string_view text);
    // Removes the given bytes from both ends.
    static std::string_view trimCharacters(std::string_view text, std::string_view characters);
    static bool isWhitespace(char32_t codePoint);
    // Whether every byte belongs to a well-formed UTF-8 sequence.
    static bool isValidUtf8(std::string_view text);

    static std::u32string toUtf32(std::string_view text);
    static std::string fromUtf32(std::u32string_view text);
    static std::u16string toUtf16(std::string_view text);
    static std::string fromUtf16(std::u16string_view text);
    static void appendUtf8(std::string& out, char32_t codePoint);

    // UTF-16 offset of a grapheme offset and back (for Qt widgets).
    static std::size_t utf16OffsetOfGrapheme(std::string_view text, std::size_t graphemeIndex);
    static std::size_t graphemeOfUtf16Offset(std::string_view text, std::size_t utf16Offset);
};

} // namespace Platform
