/*
 * Builds a standalone font from one face of a collection in two passes. The first checks each
 * table record against the data and assigns the table its place in the output; the second writes
 * the header, the records and the table bytes in that same order. Tables move, so their offsets
 * are rewritten, and the checksum adjustment in the "head" table is computed last, over the
 * finished bytes. The read helpers check nothing themselves and rely on `inside` or a size test
 * having run first.
 */
#include "Shotmark/formats/TTCExtractor.h"

#include <optional>
#include <vector>

namespace Shotmark {

namespace {

using Error = TTCExtractor::ExtractError;

// Every range is checked in 64 bits before it is read, so no sum of outside numbers can wrap.
bool inside(std::string_view data, std::uint64_t offset, std::uint64_t length) {
    // The offset is tested first so that the subtraction cannot wrap. With 10 bytes of data,
    // offset 8 and length 4 fail because only 2 bytes remain.
    return offset <= data.size() && length <= data.size() - offset;
}

std::uint32_t read32(std::string_view data, std::uint64_t offset) {
    std::uint32_t value = 0;
    // The cast to an unsigned byte matters: where `char` is signed, a byte of 0x80 or more would
    // be sign-extended and overwrite the higher bits.
    for (int index = 0; index < 4; ++index) value = value << 8 | static_cast<std::uint8_t>(data[offset + index]);
    return value;
}

std::uint16_t read16(std::string_view data, std::uint64_t offset) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(data[offset]) << 8 |
                                      static_cast<std::uint8_t>(data[offset + 1]));
}

void put32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

void put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value & 0xFF);
}

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
std::uint64_t paddedTo4(std::uint64_t value) { return (value + 3) / 4 * 4; }

// Five characters are four letters and the terminating null, so a literal of another length does
// not compile.
constexpr std::uint32_t tag(const char (&name)[5]) {
    return static_cast<std::uint32_t>(name[0]) << 24 | static_cast<std::uint32_t>(name[1]) << 16 |
           static_cast<std::uint32_t>(name[2]) << 8 | static_cast<std::uint32_t>(name[3]);
}

void writeCheckSumAdjustment(std::string& font, std::uint64_t headOffset) {
    // The field must be zero while the sum is taken, since it is part of the summed bytes. The
    // adjustment then brings the sum of all 32-bit words, modulo 2^32, to the constant. This works
    // because tables start at multiples of four, which makes the field one whole word.
    for (int index = 8; index < 12; ++index) font[headOffset + index] = 0;
    std::uint32_t sum = 0;
    for (std::uint64_t offset = 0; offset + 4 <= font.size(); offset += 4) sum += read32(font, offset);
    const std::uint32_t adjustment = 0xB1B0AFBAu - sum;
    for (int index = 0; index < 4; ++index)
        font[headOffset + 8 + index] = static_cast<char>(adjustment >> (24 - 8 * index) & 0xFF);
}

} // namespace

std::string_view TTCExtractor::describe(ExtractError error) {
    switch (error) {
    case ExtractError::notTTC: return "not a font collection";
    case ExtractError::faceOutOfBounds: return "no such face in the font collection";
    case ExtractError::truncated: return "the font collection is truncated";
    }
    return "";
}

Platform::Result<std::string, TTCExtractor::ExtractError> TTCExtractor::extract(std::string_view data,
                                                                                 std::uint32_t faceIndex) {
    // Twelve bytes cover the signature and the face count at offset 8, both read before any
    // further range check.
    if (data.size() < 12) return Platform::fail(Error::truncated);
    if (data.substr(0, 4) != "ttcf") return Platform::fail(Error::notTTC);
    if (faceIndex >= read32(data, 8)) return Platform::fail(Error::faceOutOfBounds);
    // The index is widened before multiplying, so a large one cannot wrap. Face 2 has its offset
    // stored at 12 + 8 = 20.
    const std::uint64_t faceSlot = 12 + 4 * std::uint64_t(faceIndex);
    if (!inside(data, faceSlot, 4)) return Platform::fail(Error::truncated);
    const std::uint64_t face = read32(data, faceSlot);
    if (!inside(data, face, 12)) return Platform::fail(Error::truncated);
    const std::uint16_t tableCount = read16(data, face + 4);
    if (!inside(data, face + 12, 16 * std::uint64_t(tableCount))) return Platform::fail(Error::truncated);

    std::vector<Entry> entries(tableCount);
    std::vector<std::uint64_t> newOffsets(tableCount);
    // Table data starts behind the 12-byte header and the 16-byte records. With two tables that is
    // 44; a first table of 5 bytes ends at 49, so the second starts at 52. Padding adds at most 3
    // bytes a table, hence the 19 in the limit below.
    std::uint64_t next = 12 + 16 * std::uint64_t(tableCount);
    std::optional<std::uint64_t> headOffset;
    for (std::size_t index = 0; index < tableCount; ++index) {
        const std::uint64_t record = face + 12 + 16 * index;
        entries[index] = {read32(data, record), read32(data, record + 4), read32(data, record + 8),
                          read32(data, record + 12)};
        if (!inside(data, entries[index].offset, entries[index].length)) return Platform::fail(Error::truncated);
        newOffsets[index] = next;
        if (!headOffset && entries[index].tag == tag("head")) headOffset = next;
        next = paddedTo4(next + entries[index].length);
    }
    // A face's tables are distinct ranges of the file: more bytes than the file holds means records
    // that repeat one range, and the output would run far past any real font.
    if (next > data.size() + 12 + 19 * std::uint64_t(tableCount) || next > 0xFFFFFFFFu)
        return Platform::fail(Error::truncated);
    // `next` is now the final size, so this keeps the adjustment field, bytes 8 to 11 of the
    // table, within the output.
    if (!headOffset || *headOffset + 12 > next) return Platform::fail(Error::truncated);

    std::string font;
    font.reserve(next);
    font.append(data.substr(face, 4));
    put16(font, tableCount);
    // These six bytes are search values that depend only on the number of tables, which is
    // unchanged, so they can be copied.
    font.append(data.substr(face + 6, 6));
    for (std::size_t index = 0; index < tableCount; ++index) {
        put32(font, entries[index].tag);
        put32(font, entries[index].checksum);
        put32(font, static_cast<std::uint32_t>(newOffsets[index]));
        put32(font, entries[index].length);
    }
    // Must run in the order of the first pass with the same padding, or the offsets already
    // written would point at the wrong bytes.
    for (const auto& entry : entries) {
        font.append(data.substr(entry.offset, entry.length));
        font.resize(paddedTo4(font.size()), '\0');
    }
    writeCheckSumAdjustment(font, *headOffset);
    return font;
}

} // namespace Shotmark
