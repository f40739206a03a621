/*
 * Turns bytes into padded Base64 text and back, three bytes to four characters at a time. Both
 * directions gather 24 bits in one integer and split it again, and the decoding table is built
 * from the encoding alphabet at compile time, so the two cannot disagree.
 */
#include "Platform/Base64.h"

#include <array>
#include <cstdint>

namespace Platform {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 marks a byte that is no digit; "=" is among them, so padding anywhere but at the end fails
// the same check as a foreign character.
constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& value : table)
        value = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

constexpr auto decodeTable = makeDecodeTable();

} // namespace

std::string Base64::encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Without the step through uint8_t, a byte above 127 would be sign-extended over its
        // neighbours where char is signed.
        const std::uint32_t group = (std::uint32_t(std::uint8_t(bytes[i])) << 16) |
                                    (std::uint32_t(std::uint8_t(bytes[i + 1])) << 8) |
                                    std::uint8_t(bytes[i + 2]);
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        out += alphabet[(group >> 6) & 63];
        out += alphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One byte left over gives two digits and "==", two give three digits and "=": "M" (0x4D)
        // becomes "TQ==".
        std::uint32_t group = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (rest == 2) group |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        out += rest == 2 ? alphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64::decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be short. Its padding places count as zero bits, and two digits
        // yield one byte, three yield two.
        const std::size_t digits = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            int value = 0;
            if (j < digits) {
                value = decodeTable[static_cast<unsigned char>(text[i + j])];
                if (value < 0) return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        out += static_cast<char>(group >> 16);
        if (digits > 2) out += static_cast<char>((group >> 8) & 0xFF);
        if (digits > 3) out += static_cast<char>(group & 0xFF);
    }
    return out;
}

} // namespace Platform
