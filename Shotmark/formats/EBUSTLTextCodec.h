#pragma once

#include "Shotmark/formats/EBUSTLCodeTable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Shotmark {

// The characters of a TTI text field in one of the code tables: ISO/IEC 6937 for "00", the matching
// ISO 8859 part for the others. Teletext control codes are not characters and are handled by the
// reader and writer.
class EBUSTLTextCodec {
public:
    explicit EBUSTLTextCodec(EBUSTLCodeTable table) : table_(table) {}

    // Appends the coded text, composed (NFC) first; a character that the table lacks becomes "?"
    // and adds one to `replaced`.
    void encode(std::string_view utf8, std::string& out, std::size_t& replaced) const;
    // Decodes the character that starts at `index` into `out` (UTF-8) and returns how many bytes it
    // used: two for a known accent mark and letter, else one (a byte with no character adds nothing).
    std::size_t decode(std::span<const std::uint8_t> bytes, std::size_t index, std::string& out) const;

private:
    bool encodeScalar(char32_t scalar, std::string& out) const;

    EBUSTLCodeTable table_;
};

} // namespace Shotmark
