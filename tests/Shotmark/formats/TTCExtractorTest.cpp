/*
 * Builds small font collections byte by byte, extracts a face from them and checks the error or
 * the exact layout of the font that comes out. The synthetic tables hold filler, so those tests
 * cover offsets, padding and checksums only; the last test takes an installed collection and has
 * FreeType open the result. Numbers are big-endian throughout, so put32 writes what read32 and
 * checksum later read back.
 */
#include "Shotmark/formats/TTCExtractor.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

using Shotmark::TTCExtractor;

namespace {

void put32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

// Each byte goes through uint8_t because char may be signed: 0xFF would otherwise widen to -1 and
// set all the higher bits.
std::uint32_t read32(std::string_view data, std::size_t offset) {
    std::uint32_t value = 0;
    for (int index = 0; index < 4; ++index) value = value << 8 | static_cast<std::uint8_t>(data[offset + index]);
    return value;
}

// The sum of big-endian words modulo 2^32, so the wrap of the unsigned addition is intended. A
// last partial word counts as if filled with zeros: 5 bytes are summed as 8.
std::uint32_t checksum(std::string_view data, std::size_t offset, std::size_t length) {
    std::string padded(data.substr(offset, length));
    padded.resize((length + 3) / 4 * 4, '\0');
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < padded.size(); at += 4) sum += read32(padded, at);
    return sum;
}

struct Table {
    std::string tag;
    std::string bytes;
};

// A collection of `faces` copies of one face whose tables follow the header, in the given order.
std::string collection(const std::vector<Table>& tables, std::uint32_t faces = 1) {
    std::string data = "ttcf";
    put32(data, 0x00010000);
    put32(data, faces);
    const std::uint32_t face = 12 + 4 * faces;
    for (std::uint32_t index = 0; index < faces; ++index) put32(data, face);
    put32(data, 0x00010000);
    data += static_cast<char>(0);
    data += static_cast<char>(tables.size());
    // The directory's binary search fields, 32, 1 and 16, are those of three tables. The length is
    // given because the bytes include NULs.
    data += std::string("\x00\x20\x00\x01\x00\x10", 6);
    // Table offsets count from the start of the collection, not of the face. One face with three
    // tables: the directory is at 16 and the first table at 16 + 12 + 48 = 76.
    std::uint32_t offset = face + 12 + 16 * static_cast<std::uint32_t>(tables.size());
    for (const auto& table : tables) {
        data += table.tag;
        put32(data, 0xC0FFEE00);
        put32(data, offset);
        put32(data, static_cast<std::uint32_t>(table.bytes.size()));
        offset += static_cast<std::uint32_t>(table.bytes.size());
    }
    for (const auto& table : tables) data += table.bytes;
    return data;
}

std::vector<Table> threeTables() {
    return {{"cmap", std::string(5, 'c')}, {"head", std::string(54, 'h')}, {"name", std::string(3, 'n')}};
}

} // namespace

TEST(TTCExtractor, errors) {
    EXPECT_EQ(TTCExtractor::extract("ttcf\0\0\0\0\0\0\0", 0).error(), TTCExtractor::ExtractError::truncated);
    EXPECT_EQ(TTCExtractor::extract(std::string_view("true\0\0\0\0\0\0\0\0", 12), 0).error(),
              TTCExtractor::ExtractError::notTTC);
    const std::string two = collection(threeTables(), 2);
    EXPECT_TRUE(TTCExtractor::extract(two, 1));
    EXPECT_EQ(TTCExtractor::extract(two, 2).error(), TTCExtractor::ExtractError::faceOutOfBounds);
    EXPECT_EQ(TTCExtractor::extract(collection(threeTables(), 0), 0).error(), TTCExtractor::ExtractError::faceOutOfBounds);
    // The file is complete but has no head table, which the extractor needs for the checksum
    // adjustment.
    EXPECT_EQ(TTCExtractor::extract(collection({{"cmap", "abcd"}}), 0).error(), TTCExtractor::ExtractError::truncated);
    const std::string whole = collection(threeTables());
    EXPECT_EQ(TTCExtractor::extract(whole.substr(0, whole.size() - 1), 0).error(), TTCExtractor::ExtractError::truncated);
}

TEST(TTCExtractor, offsetsAndRangesThatOverflowAreTruncated) {
    std::string data = collection(threeTables());
    // A table offset near 2^32 whose end would wrap in 32 bits.
    std::string wrapping = data;
    // The offset field of the first record: 12 bytes of header, 4 for the single face offset, 12
    // of directory header, then 8 past the tag and checksum.
    wrapping.replace(12 + 4 + 12 + 8, 4, std::string("\xFF\xFF\xFF\xF0", 4));
    EXPECT_EQ(TTCExtractor::extract(wrapping, 0).error(), TTCExtractor::ExtractError::truncated);
    std::string farFace = data;
    // Adding the 12-byte directory header to this face offset in 32 bits would wrap to 8, which
    // lies inside the data.
    farFace.replace(12, 4, std::string("\xFF\xFF\xFF\xFC", 4));
    EXPECT_EQ(TTCExtractor::extract(farFace, 0).error(), TTCExtractor::ExtractError::truncated);
    std::string manyFaces = data;
    manyFaces.replace(8, 4, std::string("\xFF\xFF\xFF\xFF", 4));
    // The index is below the announced count, so only the range check can refuse it: 12 + 4 *
    // 0x3FFFFFFF wraps to 8 in 32 bits.
    EXPECT_EQ(TTCExtractor::extract(manyFaces, 0x3FFFFFFF).error(), TTCExtractor::ExtractError::truncated);
}

TEST(TTCExtractor, layoutPaddingAndChecksumAdjustment) {
    const auto font = TTCExtractor::extract(collection(threeTables()), 0);
    ASSERT_TRUE(font);
    const std::string& bytes = *font;
    // The directory takes 12 + 3 * 16 = 60 bytes. Tables of 5, 54 and 3 bytes then start at 60, 68
    // and 124, each padded to a multiple of 4, the last one included.
    ASSERT_EQ(bytes.size(), 128u);
    EXPECT_EQ(read32(bytes, 12 + 8), 60u);
    EXPECT_EQ(read32(bytes, 28 + 8), 68u);
    EXPECT_EQ(read32(bytes, 44 + 8), 124u);
    for (std::size_t record = 12; record < 60; record += 16) {
        EXPECT_EQ(read32(bytes, record + 4), 0xC0FFEE00u);
    }
    EXPECT_EQ(bytes.substr(65, 3), std::string(3, '\0'));
    EXPECT_EQ(bytes.substr(127, 1), std::string(1, '\0'));
    // The adjustment in head is chosen so that the whole font sums to this constant, which makes
    // it depend on every other byte.
    EXPECT_EQ(checksum(bytes, 0, bytes.size()), 0xB1B0AFBAu);
}

TEST(TTCExtractor, faceOfAnInstalledCollectionIsAValidFont) {
    const std::filesystem::path source = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    ASSERT_TRUE(std::filesystem::exists(source)) << "fonts-noto-cjk is one of the dependencies";
    const std::string collectionBytes = TestSupport::readFile(source);
    const auto font = TTCExtractor::extract(collectionBytes, 0);
    ASSERT_TRUE(font);
    const std::string& bytes = *font;
    const std::uint16_t tables = static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[4]) << 8 | static_cast<std::uint8_t>(bytes[5]));
    for (std::size_t index = 0; index < tables; ++index) {
        const std::size_t record = 12 + 16 * index;
        std::string table = bytes.substr(read32(bytes, record + 8), read32(bytes, record + 12));
        // The checksum of head is defined with its adjustment, bytes 8 to 11, taken as zero.
        if (bytes.substr(record, 4) == "head") table.replace(8, 4, std::string(4, '\0'));
        EXPECT_EQ(checksum(table, 0, table.size()), read32(bytes, record + 4)) << bytes.substr(record, 4);
    }
    EXPECT_EQ(checksum(bytes, 0, bytes.size()), 0xB1B0AFBAu);

    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    // FreeType does not copy the buffer: the bytes must outlive the face.
    ASSERT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                 static_cast<FT_Long>(bytes.size()), 0, &face), 0);
    EXPECT_EQ(face->num_faces, 1);
    EXPECT_NE(std::string(face->family_name).find("Noto Sans CJK"), std::string::npos);
    EXPECT_NE(FT_Get_Char_Index(face, U'字'), 0u);
    // The face goes before its library, since closing the library destroys the faces still open in
    // it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
