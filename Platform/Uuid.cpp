/*
 * Makes UUIDs from random bits or from their 36-character text, and writes them back in uppercase.
 * Both directions place hyphens at the same four positions. Parsing accepts either letter case, so
 * the text written may differ in case from the text read.
 */
#include "Platform/Uuid.h"

#include "Platform/RandomSource.h"

namespace Platform {

namespace {

constexpr char upperHexDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isHyphenIndex(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

} // namespace

Uuid Uuid::random() {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        std::uint64_t word = RandomSource::next();
        // Takes the low byte first, whatever the machine's byte order.
        for (std::size_t j = 0; j < 8; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // Sets version 4 and the standard variant: 0xFF becomes 0x4F in byte 6 and 0xBF in byte 8.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Uuid(bytes);
}

Uuid::HashKey Uuid::freshHashKey() {
    return {RandomSource::next(), RandomSource::next()};
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    // The fixed length keeps text[i + 1] in range, since each run between hyphens has an even
    // number of digits.
    if (text.size() != 36) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (isHyphenIndex(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int high = hexValue(text[i]);
        const int low = hexValue(text[i + 1]);
        if (high < 0 || low < 0 || isHyphenIndex(i + 1)) return std::nullopt;
        // "7F" gives 7 * 16 + 15 = 127.
        bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return Uuid(bytes);
}

std::string Uuid::string() const {
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += upperHexDigits[bytes_[i] >> 4];
        text += upperHexDigits[bytes_[i] & 0x0F];
    }
    return text;
}

} // namespace Platform
