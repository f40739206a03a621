#include "Shotmark/formats/EBUSTLTextCodec.h"

#include "Shotmark/formats/CodePageConverter.h"
#include "Shotmark/formats/Iso6937.h"

#include "Platform/Text.h"

#include <array>

namespace Shotmark {

namespace {

const CodePageConverter& isoPart(EBUSTLCodeTable table) {
    static constexpr std::array<const char*, 5> names{"", "ISO-8859-5", "ISO-8859-6", "ISO-8859-7",
                                                      "ISO-8859-8"};
    return CodePageConverter::named(names[static_cast<std::size_t>(table)]);
}

// Control codes are never written from text: they would switch colours or boxing on.
bool isControl(char32_t scalar) {
    return scalar < 0x20 || (scalar >= 0x7F && scalar < 0xA0);
}

} // namespace

bool EBUSTLTextCodec::encodeScalar(char32_t scalar, std::string& out) const {
    // A tab shows as the blank it stands for; the tables have no tab.
    if (scalar == U'\t') scalar = U' ';
    if (isControl(scalar)) return false;
    if (table_ == EBUSTLCodeTable::latin) {
        const auto bytes = Iso6937::encode(scalar);
        if (!bytes) return false;
        out += *bytes;
        return true;
    }
    const auto byte = isoPart(table_).encode(scalar);
    if (!byte) return false;
    out += static_cast<char>(*byte);
    return true;
}

void EBUSTLTextCodec::encode(std::string_view utf8, std::string& out, std::size_t& replaced) const {
    for (const char32_t scalar : Platform::Text::toUtf32(Platform::Text::nfc(utf8))) {
        if (encodeScalar(scalar, out)) continue;
        out += '?';
        ++replaced;
    }
}

std::size_t EBUSTLTextCodec::decode(std::span<const std::uint8_t> bytes, std::size_t index,
                                    std::string& out) const {
    const std::uint8_t byte = bytes[index];
    if (table_ != EBUSTLCodeTable::latin) {
        const auto scalar = isoPart(table_).decode(byte);
        if (scalar && !isControl(*scalar)) Platform::Text::appendUtf8(out, *scalar);
        return 1;
    }
    if (Iso6937::isMark(byte)) {
        if (index + 1 >= bytes.size()) return 1;
        // A mark before a letter it cannot carry is dropped; the next byte is read on its own.
        const auto letter = Iso6937::compose(byte, bytes[index + 1]);
        if (!letter) return 1;
        Platform::Text::appendUtf8(out, *letter);
        return 2;
    }
    if (const auto scalar = Iso6937::decodeSingle(byte)) Platform::Text::appendUtf8(out, *scalar);
    return 1;
}

} // namespace Shotmark
