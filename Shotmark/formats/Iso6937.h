#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// The character code table "00" of EBU-STL files: ISO/IEC 6937 as EBU Tech 3264 defines it. ASCII,
// single-byte symbols and letters from 0xA0 up, and accented letters as a non-spacing mark byte
// (0xC1 to 0xCF) followed by the base letter.
class Iso6937 {
public:
    struct DiacriticLetter {
        std::uint8_t mark = 0;
        char base = 0;
        char32_t letter = 0;
    };

    // The accented letters written as mark and base letter.
    static const std::vector<DiacriticLetter>& diacriticTable();

    // The bytes of one character (one, or two for an accented letter), nothing when the table lacks it.
    static std::optional<std::string> encode(char32_t scalar);
    // The character of a byte that stands alone (ASCII or a symbol from 0xA0 up); nothing for a mark,
    // a control code or an unassigned byte.
    static std::optional<char32_t> decodeSingle(std::uint8_t byte);
    // The accented letter of a mark byte and a base letter byte, nothing for a pair the table lacks.
    static std::optional<char32_t> compose(std::uint8_t mark, std::uint8_t base);
    static bool isMark(std::uint8_t byte) { return byte >= 0xC1 && byte <= 0xCF; }
};

} // namespace Shotmark
