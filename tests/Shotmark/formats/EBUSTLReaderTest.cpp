/*
 * Checks the reading of EBU STL files: a 1024-byte header followed by blocks of 128 bytes, each
 * with 16 bytes of fields and 112 of text. Small files are built in memory from a header and
 * blocks, while fuller ones come from fixtures. The header gives the frame rate and the character
 * table, and these decide how the times and text of the blocks are read. The last test sends
 * entries through the writer and back at several rates.
 */
#include "Shotmark/formats/EBUSTLReader.h"
#include "Shotmark/formats/EBUSTLWriter.h"

#include "FormatsTestSupport.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using FormatsTest::entry;

namespace {

// Blanks, apart from the fields set here: the disk format code at bytes 3 to 10 and the character
// table at 12 and 13. The code must be 8 characters long, or the fields after it would move.
std::string header(std::string_view rateCode = "STL25.01") {
    std::string block(1024, ' ');
    block.replace(0, 3, "850");
    block.replace(3, 8, rateCode);
    block.replace(12, 2, "00");
    return block;
}

// Builds one block that ends at 2 s on row 21, its text padded with 0x8F. The text must fit in 112
// bytes; a longer one would stretch the block and shift those after it.
std::string block(std::string_view text, std::uint8_t extension = 0xFF, std::uint8_t comment = 0,
                  std::array<std::uint8_t, 4> timeIn = {0, 0, 1, 0}, std::uint8_t justification = 2) {
    std::string tti(128, '\x8F');
    const std::uint8_t head[16] = {0,         1, 0, extension, 0, timeIn[0], timeIn[1],     timeIn[2],
                                   timeIn[3], 0, 0, 2,         0, 21,        justification, comment};
    tti.replace(0, 16, reinterpret_cast<const char*>(head), 16);
    tti.replace(16, text.size(), text);
    return tti;
}

std::string decode(std::string_view field) {
    return EBUSTLReader::decodeText(field, EBUSTLTextCodec(EBUSTLCodeTable::latin));
}

} // namespace

TEST(EBUSTLReader, blocksCommentsAndExtensions) {
    // The 50 bytes at the end are no full block and are ignored. The blocks share one subtitle
    // number and still give three entries, as the extension byte 0xFF ends a subtitle.
    const std::string three = header() + block("Un") + block("Deux") + block("Trois") + std::string(50, 'x');
    const auto result = EBUSTLReader::parse(three);
    EXPECT_EQ(result.entries.size(), 3u);
    EXPECT_EQ(result.header, three.substr(0, 1024));

    // Extension 0 says that the text goes on in the next block. The joined entry takes its start
    // from the closing block, 9 s and not 1 s. The third block is marked as a comment and left
    // out.
    const auto joined =
        EBUSTLReader::parseBlocks(header() + block("Pre", 0, 0, {0, 0, 1, 0}) +
                                  block("mier", 0xFF, 0, {0, 0, 9, 0}) + block("Note", 0xFF, 1));
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].lines, std::vector<std::string>{"Premier"});
    EXPECT_EQ(joined[0].timeStart, 9.0);
}

TEST(EBUSTLReader, shortFiles) {
    // A full header is kept even when no whole block follows; 500 bytes are too few for one.
    EXPECT_TRUE(EBUSTLReader::parse(header() + std::string(100, 'x')).entries.empty());
    EXPECT_TRUE(EBUSTLReader::parse(header() + std::string(100, 'x')).header);
    const auto tiny = EBUSTLReader::parse(std::string(500, '\0'));
    EXPECT_TRUE(tiny.entries.empty());
    EXPECT_FALSE(tiny.header);
    EXPECT_TRUE(EBUSTLReader::parse("").entries.empty());
}

TEST(EBUSTLReader, frameRateFromTheDiskFormatCode) {
    // An unknown code and a header cut off inside the code both fall back to 25.
    EXPECT_EQ(EBUSTLReader::frameRate(header("STL23.01")), 25);
    EXPECT_EQ(EBUSTLReader::frameRate(header("STL24.01")), 24);
    EXPECT_EQ(EBUSTLReader::frameRate("850STL3"), 25);
    const auto read = EBUSTLReader::parseBlocks(header("STL30.01") + block("x", 0xFF, 0, {0, 0, 0, 15}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].timeStart, 0.5);
}

TEST(EBUSTLReader, decodesIso6937AndControlCodes) {
    // In ISO 6937 the accent byte comes before its letter. Where the two make no known character
    // the letter stands alone, and an accent before a line break or at the end of the field
    // vanishes.
    EXPECT_EQ(decode("\xC2\x65"), "é");
    EXPECT_EQ(decode("\xC2x"), "x");
    EXPECT_EQ(decode("\xC9\x41"), "A");
    EXPECT_EQ(decode("\xC2\x8A"), "\n");
    // The filler 0x8F gives no text but does not stop the decoding: the z after it is still read.
    EXPECT_EQ(decode("\xE1\xFB\xB9\xD5\x8F\x8Fz\xC2"), "Æß’♪z");
    // The literal is split because a hex escape would otherwise take the a and the b as further
    // digits.
    EXPECT_EQ(decode("\x0B\x0B\x07"
                     "a\x85\x9F"
                     "b"),
              "ab");

    const auto split = EBUSTLReader::splitText(decode("\x80Hello\x8AWorld\x81\x8F\x8F"));
    EXPECT_EQ(split.line1, "Hello");
    EXPECT_EQ(split.line2, "World");
    EXPECT_TRUE(split.isItalic);
    // The code that ends italics does not make a text italic when nothing started them.
    EXPECT_FALSE(EBUSTLReader::splitText(decode("a\x81")).isItalic);
    // Rows are trimmed, empty ones dropped, and those after the first joined into the second line.
    EXPECT_EQ(EBUSTLReader::splitText("A\n B \n\nC").line2, "B C");
}

TEST(EBUSTLReader, coloursAndJustification) {
    // White is the normal colour and is reported as no override.
    EXPECT_FALSE(EBUSTLReader::textColor("\x07Blanc"));
    EXPECT_EQ(EBUSTLReader::textColor("\x03Jaune"), (CodableColor{1, 1, 0, 1}));
    const auto read = EBUSTLReader::parseBlocks(header() + block("a", 0xFF, 0, {0, 0, 1, 0}, 0) +
                                                block("b", 0xFF, 0, {0, 0, 1, 0}, 1) +
                                                block("c", 0xFF, 0, {0, 0, 1, 0}, 3));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].hAlignment, SubtitleHAlignment::center);
    EXPECT_EQ(read[1].hAlignment, SubtitleHAlignment::left);
    EXPECT_EQ(read[2].hAlignment, SubtitleHAlignment::right);
}

TEST(EBUSTLReader, fileWithExtensionBlocksAt25) {
    const auto result = EBUSTLReader::parse(FormatsTest::fixture("extension-blocks-25.stl"));
    ASSERT_EQ(result.entries.size(), 2u);
    const auto& first = result.entries[0];
    EXPECT_EQ(first.lines, (std::vector<std::string>{"Première partie, suite", "et fin."}));
    // 36001 s is 10:00:01:00 on the file's clock; the start of the programme is not subtracted.
    // The end lies 12 frames past the third second, 12/25 = 0.48.
    EXPECT_DOUBLE_EQ(first.timeStart, 36001.0);
    EXPECT_DOUBLE_EQ(first.timeEnd, 36003.48);
    EXPECT_EQ(first.verticalPosition, 22);
    const auto& second = result.entries[1];
    EXPECT_EQ(second.lines, (std::vector<std::string>{"Âh ! Ælan", "über ’s"}));
    EXPECT_TRUE(second.isItalic);
    EXPECT_EQ(second.textColorOverride, (CodableColor{1, 1, 0, 1}));
    EXPECT_EQ(second.hAlignment, SubtitleHAlignment::left);
    EXPECT_EQ(second.position, 2);
}

TEST(EBUSTLReader, fileAt30) {
    const auto read = EBUSTLReader::parse(FormatsTest::fixture("thirty-fps.stl")).entries;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].lines, (std::vector<std::string>{"Trente images", "par seconde"}));
    EXPECT_DOUBLE_EQ(read[0].timeStart, 1.5);
    EXPECT_FALSE(read[0].textColorOverride);
    EXPECT_EQ(read[1].speaker, "MARC");
    EXPECT_EQ(read[1].kind, SubtitleEntryKind::music);
    EXPECT_EQ(read[1].textColorOverride, (CodableColor{0, 1, 1, 1}));
    // 1 h 2 min 4 s and 15 frames: 3724 + 15/30 = 3724.5.
    EXPECT_DOUBLE_EQ(read[1].timeEnd, 3724.5);
}

// Each control code takes a cell shown as a blank: between words it is the space, beside a blank
// it adds nothing, at the ends of a row it is no text.
TEST(EBUSTLReader, controlCodesBetweenWordsReadAsOneSpace) {
    const auto read = EBUSTLReader::parse(FormatsTest::fixture("spacing-codes-25.stl")).entries;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].lines, (std::vector<std::string>{"WhiteOnBlack BlackOnBlack", "word spaced end"}));
    EXPECT_EQ(decode("a\x07\x8A\x07"
                     "b\x07"),
              "a\nb");
}

TEST(EBUSTLReader, arabicTable) {
    EBUSTLWriter::Options options;
    options.codeTable = EBUSTLCodeTable::latinArabic;
    const auto bytes = EBUSTLWriter::make({entry(1, 0, 1, {"مرحبا بكم"})}, options).bytes;
    // Only the bytes are passed in, so the reader has to find the Arabic table from the header.
    EXPECT_EQ(EBUSTLReader::parse(bytes).entries.at(0).lines, std::vector<std::string>{"مرحبا بكم"});
}

TEST(EBUSTL, writeThenReadAtEachRate) {
    // 29.97 and 23.976 share their header codes with 30 and 24, so the rate is passed to the
    // reader as well. Read at 30 instead of 29.97, a time would be off by about 3.6 s after an
    // hour.
    for (const double rate : {24.0, 25.0, 30.0, 29.97, 23.976}) {
        std::vector<SubtitleEntry> written;
        for (int index = 1; index <= 30; ++index) {
            auto made = entry(index, index * 61.3 + 3600, index * 61.3 + 3602,
                              {"Réplique n° " + std::to_string(index)});
            if (index % 2) made.lines.push_back("Œuvre « ouverte » ’");
            made.isItalic = index % 3 == 0;
            made.hAlignment = static_cast<SubtitleHAlignment>(index % 3);
            made.verticalPosition = static_cast<std::uint8_t>(index % 4 == 0 ? 4 : 0);
            if (index % 5 == 0) made.textColorOverride = CodableColor{0, 1, 1, 1};
            // White is written too, to check that it comes back as no override.
            if (index % 7 == 0) made.textColorOverride = CodableColor{1, 1, 1, 1};
            if (index % 6 == 0) made.speaker = "Zoé";
            written.push_back(made);
        }
        EBUSTLWriter::Options options;
        options.frameRate = rate;
        const auto read = EBUSTLReader::parse(EBUSTLWriter::make(written, options).bytes, rate).entries;
        ASSERT_EQ(read.size(), written.size()) << rate;
        for (std::size_t index = 0; index < read.size(); ++index) {
            const auto& w = written[index];
            const auto& r = read[index];
            // Times are rounded to whole frames, which moves them by half a frame at most.
            EXPECT_NEAR(r.timeStart, w.timeStart, 0.5 / rate + 1e-6) << rate;
            EXPECT_NEAR(r.timeEnd, w.timeEnd, 0.5 / rate + 1e-6) << rate;
            EXPECT_EQ(r.lines, w.lines);
            EXPECT_EQ(r.isItalic, w.isItalic);
            EXPECT_EQ(r.hAlignment, w.hAlignment);
            // The speaker is written in capitals as part of the text, so the original case is
            // lost.
            EXPECT_EQ(r.speaker, w.speaker.empty() ? "" : "ZOÉ");
            const bool coloured = w.textColorOverride && *w.textColorOverride != CodableColor{1, 1, 1, 1};
            EXPECT_EQ(r.textColorOverride.has_value(), coloured);
            // An entry without a vertical position comes back with the row the writer chose: 21
            // for one line, 20 for two.
            EXPECT_EQ(r.verticalPosition,
                      w.verticalPosition ? w.verticalPosition : (w.lines.size() > 1 ? 20 : 21));
        }
    }
}
