/*
 * Checks the bytes the EBU STL writer produces: header fields at fixed offsets, then one 128-byte
 * block per subtitle. Some tests call the steps directly, such as the timecode, the text field or
 * a single block; others make a whole file and look at offsets from 1024 on. They also cover what
 * cannot be kept, where characters replaced and texts cut are counted and returned with the bytes,
 * and the reuse of a header from an earlier file.
 */
#include "Shotmark/formats/EBUSTLWriter.h"

#include "FormatsTestSupport.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using FormatsTest::entry;

namespace {

// The date is fixed because it goes into the header, which the tests compare byte for byte.
EBUSTLWriter::Options frenchOptions(double frameRate = 25.0) {
    EBUSTLWriter::Options options;
    options.languageCode = "0F";
    options.countryCode = "FRA";
    options.frameRate = frameRate;
    options.date = "261212";
    return options;
}

std::string field(const std::string& bytes, std::size_t offset, std::size_t width) {
    return bytes.substr(offset, width);
}

// Leaves out the count of replaced characters, so a test that cares about losses must get it
// another way.
std::string textOf(const SubtitleEntry& subtitle, EBUSTLCodeTable table = EBUSTLCodeTable::latin) {
    std::size_t replaced = 0;
    return EBUSTLWriter::textField(subtitle, EBUSTLTextCodec(table), replaced);
}

} // namespace

TEST(EBUSTLWriter, newHeaderAndBlocks) {
    auto options = frenchOptions();
    options.title = "Été";
    const auto output =
        EBUSTLWriter::make({entry(1, 0, 1, {"a"}), entry(2, 1, 2, {"b"}), entry(3, 2, 3, {"c"})}, options);
    const std::string& bytes = output.bytes;
    // 1024 + 3 × 128 = 1408.
    ASSERT_EQ(bytes.size(), 1408u);
    EXPECT_EQ(field(bytes, 0, 16), "850STL25.011000F");
    // The title is coded in code page 850, where É is 0x90 and é is 0x82, and not in ISO 6937 like
    // the subtitles. Blanks fill it to 32 bytes.
    EXPECT_EQ(field(bytes, 16, 32), "\x90t\x82" + std::string(29, ' '));
    EXPECT_EQ(field(bytes, 144, 32), "Shotmark" + std::string(24, ' '));
    EXPECT_EQ(field(bytes, 224, 14), "26121226121201");
    // The first two numbers are the counts of blocks and of subtitles, equal here since each
    // subtitle takes one block.
    EXPECT_EQ(field(bytes, 238, 36),
              std::string("00003") + "00003" + "001" + "40" + "02" + "1" + "00000000" + "00000000" + "11");
    EXPECT_EQ(field(bytes, 274, 3), "FRA");
    EXPECT_EQ(bytes[341], '\0');
    EXPECT_EQ(bytes[1023], '\0');
    EXPECT_EQ(output.losses.replacedCharacters, 0u);
    // Past 99999 the count's first five digits.
    EXPECT_EQ(field(EBUSTLWriter::makeGSI(123456, options), 238, 10), "1234512345");
}

TEST(EBUSTLWriter, diskFormatCodeAndTimecodes) {
    // Rates without a code of their own share one: 23.976 goes with 24, and 29.97, 50 and 60 go
    // with 30.
    const std::pair<double, const char*> codes[] = {
        {23.976, "STL24.01"}, {24, "STL24.01"}, {25, "STL25.01"}, {29.97, "STL30.01"},
        {30, "STL30.01"},     {50, "STL30.01"}, {60, "STL30.01"},
    };
    for (const auto& [rate, code] : codes)
        EXPECT_EQ(EBUSTLWriter::diskFormatCode(rate), code) << rate;
    // Half a second at 25 is 12.5 frames, rounded up to 13.
    EXPECT_EQ(EBUSTLWriter::timecodeBytes(3661.5, 25), (std::array<std::uint8_t, 4>{1, 1, 1, 13}));
    // 2397.6 frames round to 2398: 99 seconds of 24 frames and 22 frames.
    EXPECT_EQ(EBUSTLWriter::timecodeBytes(100.0, 23.976), (std::array<std::uint8_t, 4>{0, 1, 39, 22}));
    // A time before zero is written as zero, and for a huge one the hour byte stops at 255 instead
    // of wrapping round.
    EXPECT_EQ(EBUSTLWriter::timecodeBytes(-4, 25), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(EBUSTLWriter::timecodeBytes(1e300, 25)[0], 255);
}

TEST(EBUSTLWriter, blockFields) {
    auto subtitle = entry(300, 1.0, 2.0, {"Un"});
    EBUSTLWriter::Losses losses;
    const EBUSTLTextCodec latin(EBUSTLCodeTable::latin);
    auto block = EBUSTLWriter::makeTTI(subtitle, 25, latin, losses);
    ASSERT_EQ(block.size(), 128u);
    // The number 300 is 0x012C, stored low byte first as 2C 01. The length is passed because the
    // literal contains zero bytes, which would otherwise end the string.
    EXPECT_EQ(field(block, 0, 16),
              std::string("\x00\x2C\x01\xFF\x00\x00\x00\x01\x00\x00\x00\x02\x00\x15\x02\x00", 16));
    EXPECT_EQ(field(block, 16, 3), "Un\x8F");
    subtitle.lines.push_back("Deux");
    // Two lines start one row higher, at 20 instead of 21, so the last line stays on the same row.
    // A position set on the subtitle, as below, takes the place of either.
    EXPECT_EQ(EBUSTLWriter::makeTTI(subtitle, 25, latin, losses)[13], 20);
    subtitle.verticalPosition = 5;
    subtitle.hAlignment = SubtitleHAlignment::right;
    block = EBUSTLWriter::makeTTI(subtitle, 25, latin, losses);
    EXPECT_EQ(block[13], 5);
    EXPECT_EQ(block[14], 3);
}

TEST(EBUSTLWriter, italicColouredTwoLines) {
    auto subtitle = entry(1, 0, 1, {"Oui", "Non"});
    subtitle.isItalic = true;
    // Not exactly yellow: the writer picks the nearest colour the format has a code for.
    subtitle.textColorOverride = CodableColor{1, 0.9, 0.1, 1};
    // The colour code is repeated at the start of each row, whereas italics are switched on once
    // and off at the end.
    EXPECT_EQ(textOf(subtitle), "\x03\x80Oui\x8A\x03Non\x81");
    subtitle.speaker = "Léa";
    subtitle.isDialog = true;
    subtitle.textColorOverride.reset();
    subtitle.isItalic = false;
    // The speaker's name is put in capitals before the first dash, and É is the accent byte 0xC2
    // followed by E.
    EXPECT_EQ(textOf(subtitle), "L\xC2\x45\x41 : - Oui\x8A- Non");
}

TEST(EBUSTLWriter, textIsCodedInIso6937) {
    struct Case {
        std::string text;
        std::string bytes;
        std::size_t replaced;
    };
    const Case cases[] = {
        {"été", "\xC2\x65t\xC2\x65", 0},
        {"e\xCC\x81t\xC3\xA9", "\xC2\x65t\xC2\x65", 0}, // decomposed accent composed first
        {"Ç", "\xCB\x43", 0},
        {"Æ ß « » °", "\xE1 \xFB \xAB \xBB \xB0", 0},
        {"l’été ♪", "l\xB9\xC2\x65t\xC2\x65 \xD5", 0},
        {"Œuvre $5 #1", "\xEAuvre $5 #1", 0},
        {"smile 🙂", "smile ?", 1},
        {"tab\there", "tab here", 0}, // the blank a tab stands for, not a replaced character
        {"bell\x07", "bell?", 1},
    };
    for (const auto& c : cases) {
        std::string out;
        std::size_t replaced = 0;
        EBUSTLTextCodec(EBUSTLCodeTable::latin).encode(c.text, out, replaced);
        EXPECT_EQ(out, c.bytes) << c.text;
        EXPECT_EQ(replaced, c.replaced) << c.text;
    }
}

TEST(EBUSTLWriter, arabicTextInTheArabicTable) {
    auto options = frenchOptions();
    options.codeTable = EBUSTLCodeTable::latinArabic;
    const auto output = EBUSTLWriter::make({entry(1, 0, 1, {"مرحبا 1"})}, options);
    EXPECT_EQ(field(output.bytes, 12, 2), "02");
    // Arabic letters are stored in reading order, one byte each, while the blank and the digit
    // keep their ASCII codes.
    EXPECT_EQ(field(output.bytes, 1024 + 16, 8), "\xE5\xD1\xCD\xC8\xC7 1\x8F");
    EXPECT_EQ(output.losses.replacedCharacters, 0u);
}

TEST(EBUSTLWriter, replacedCharactersAreCounted) {
    const auto output =
        EBUSTLWriter::make({entry(1, 0, 1, {"🙂🙂"}), entry(2, 1, 2, {"ok ✓"})}, frenchOptions());
    // Two faces and one tick make three: the count is per character, not per UTF-8 byte, and adds
    // up over the subtitles.
    EXPECT_EQ(output.losses.replacedCharacters, 3u);
}

TEST(EBUSTLWriter, keptHeaderIsReusedWithTheExportsRateAndTotals) {
    // Filled with a letter, so that a byte changed by mistake shows in the comparison with the
    // whole header.
    std::string header(1024, 'h');
    header.replace(3, 8, "STL30.01");
    header.replace(12, 2, "00");
    auto options = frenchOptions(25);
    options.keptHeader = header;
    std::vector<SubtitleEntry> seven;
    for (int index = 1; index <= 7; ++index)
        seven.push_back(entry(index, index, index + 0.5, {"x"}));
    const auto bytes = EBUSTLWriter::make(seven, options).bytes;
    // 1024 + 7 × 128 = 1920.
    ASSERT_EQ(bytes.size(), 1920u);
    EXPECT_EQ(field(bytes, 3, 8), "STL25.01");
    EXPECT_EQ(field(bytes, 238, 10), "0000700007");
    std::string expected = header;
    expected.replace(3, 8, "STL25.01");
    expected.replace(238, 10, "0000700007");
    EXPECT_EQ(bytes.substr(0, 1024), expected);

    // A header one byte too short or too long is not used. The writer makes a new one, which
    // starts with 850 and not with the letter h.
    for (const std::size_t size : {1023u, 1025u}) {
        options.keptHeader = std::string(size, 'h');
        EXPECT_EQ(field(EBUSTLWriter::make(seven, options).bytes, 0, 3), "850") << size;
    }
}

TEST(EBUSTLWriter, keptHeaderDecidesTheCodeTable) {
    auto options = frenchOptions();
    // The options keep the Latin table while the kept header names the Arabic one. The text must
    // follow the header that goes into the file, or a reader would decode it with the wrong table.
    options.keptHeader = EBUSTLWriter::makeGSI(1, [] {
        auto arabic = frenchOptions();
        arabic.codeTable = EBUSTLCodeTable::latinArabic;
        return arabic;
    }());
    const auto bytes = EBUSTLWriter::make({entry(1, 0, 1, {"سلام"})}, options).bytes;
    EXPECT_EQ(field(bytes, 12, 2), "02");
    EXPECT_EQ(field(bytes, 1024 + 16, 4), "\xD3\xE4\xC7\xE5");
}

TEST(EBUSTLWriter, titleAndTextAreCut) {
    auto options = frenchOptions();
    options.title = std::string(40, 'T');
    EXPECT_EQ(field(EBUSTLWriter::makeGSI(0, options), 16, 33), std::string(32, 'T') + ' ');
    auto longText = entry(1, 0, 1, {std::string(100, 'a'), std::string(40, 'b')});
    longText.isItalic = true;
    EBUSTLWriter::Losses losses;
    const auto block = EBUSTLWriter::makeTTI(longText, 25, EBUSTLTextCodec(EBUSTLCodeTable::latin), losses);
    EXPECT_EQ(block.size(), 128u);
    EXPECT_EQ(block.substr(16, 1), "\x80");
    // The field holds 112 bytes: the italic code and 100 letters take 101, the line break one
    // more, which leaves room for 10 of the 40 letters b. The code that ends italics is cut off as
    // well.
    EXPECT_EQ(block.substr(117, 11), "\x8A" + std::string(10, 'b'));
    // A cut is reported, not silent; a text that fits exactly is not cut.
    const auto output = EBUSTLWriter::make(
        {longText, entry(2, 1, 2, {std::string(112, 'c')}), entry(3, 2, 3, {"d"})}, frenchOptions());
    EXPECT_EQ(output.losses.cutSubtitles, 1u);
    EXPECT_EQ(output.losses.replacedCharacters, 0u);
}

// The blanks at a row's ends show nothing and take no room in the field: the words after them stay.
// Blanks between words are text, and what they push out of the field is still cut and counted.
TEST(EBUSTLWriter, BlanksAtARowsEndsLeaveTheWordsInTheField) {
    const std::string tabs(112, '\t');
    const std::string spaces(200, ' ');
    EXPECT_EQ(textOf(entry(1, 0, 1, {tabs + "s"})), "s");
    // The ideographic space and the no-break space count as blanks at the ends of a row too.
    EXPECT_EQ(textOf(entry(1, 0, 1, {spaces + "s" + tabs, "\u3000 mot\u00A0"})), "s\x8Amot");
    const auto output = EBUSTLWriter::make({entry(1, 0, 1, {tabs + "s"}), entry(2, 1, 2, {"a" + spaces + "b"}),
                                            entry(3, 2, 3, {std::string(113, ' ') + "c" + spaces})},
                                           frenchOptions());
    // Only the second subtitle is cut: its a and 111 of the 200 blanks fill the field and the b is
    // lost. The third has 113 blanks before its letter, more than the field holds, but they are
    // dropped first.
    EXPECT_EQ(output.losses.cutSubtitles, 1u);
    EXPECT_EQ(field(output.bytes, 1024 + 16, 2), "s\x8F");
    EXPECT_EQ(field(output.bytes, 1024 + 128 + 16, 112), "a" + std::string(111, ' '));
    EXPECT_EQ(field(output.bytes, 1024 + 256 + 16, 2), "c\x8F");
}
