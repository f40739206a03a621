#pragma once

#include <cstdint>
#include <string>

namespace FramewrightCore {

// A four-character code as a 32-bit value whose most significant byte is the first character.
constexpr std::uint32_t fourCharCode(const char (&text)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]));
}

// The code's four bytes, first character first, each read as the code point of the same value
// (U+0000 to U+00FF), as UTF-8; spaces, tabs and no-break spaces are trimmed from both ends.
// "aac " gives "aac". Unlike the codec display names, no byte is refused.
std::string fourCharCodeString(std::uint32_t code);

} // namespace FramewrightCore
