/*
 * Gives the element ids as compile-time constants, each with the length-marker bits of its first
 * byte left in, as ids stand in a file. A reader that strips those bits, as is done for element
 * sizes, would match none of them.
 */
#pragma once

#include <cstdint>

// The ids of the Matroska (and WebM) elements the program reads itself.
namespace FramewrightCore::MatroskaId {

inline constexpr std::uint32_t seekHead = 0x114D9B74;
inline constexpr std::uint32_t info = 0x1549A966;
inline constexpr std::uint32_t timestampScale = 0x2AD7B1;
inline constexpr std::uint32_t tracks = 0x1654AE6B;
inline constexpr std::uint32_t trackEntry = 0xAE;
inline constexpr std::uint32_t trackNumber = 0xD7;
inline constexpr std::uint32_t trackType = 0x83;
// The leading bits 01 of 0x56 mark an id two bytes long.
inline constexpr std::uint32_t codecDelay = 0x56AA;
inline constexpr std::uint32_t trackTimestampScale = 0x23314F;
inline constexpr std::uint32_t cluster = 0x1F43B675;
inline constexpr std::uint32_t clusterTimestamp = 0xE7;
inline constexpr std::uint32_t simpleBlock = 0xA3;
inline constexpr std::uint32_t blockGroup = 0xA0;
inline constexpr std::uint32_t block = 0xA1;
inline constexpr std::uint32_t cues = 0x1C53BB6B;
inline constexpr std::uint32_t attachments = 0x1941A469;
inline constexpr std::uint32_t chapters = 0x1043A770;
inline constexpr std::uint32_t tags = 0x1254C367;

} // namespace FramewrightCore::MatroskaId
