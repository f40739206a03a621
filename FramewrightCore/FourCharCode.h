#pragma once

#include <cstdint>

namespace FramewrightCore {

// A four-character code as a 32-bit value whose most significant byte is the first character.
constexpr std::uint32_t fourCharCode(const char (&text)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]));
}

} // namespace FramewrightCore
