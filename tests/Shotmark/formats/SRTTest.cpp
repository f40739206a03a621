/*
 * Checks the SubRip writer and parser, each alone and then one through the other. Text is cut into
 * blocks at blank lines, and a block yields an entry from its timing line and its text, with tags
 * turned into placement and italics. Several tests compare the hand-written scanners with a slower
 * reference, a regular expression or the timecode formatter, over seeded random input. Others
 * count the bytes looked at, so that damaged input cannot make the work grow out of proportion.
 */
#include "Shotmark/formats/SRTParser.h"
#include "Shotmark/formats/SRTWriter.h"

#include "FormatsTestSupport.h"
#include "RandomTexts.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "Platform/Regex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>

using namespace Shotmark;
using FormatsTest::entry;

TEST(SRTWriter, writesNumberedBlocksWithTagsAndNoFinalLineFeed) {
    auto plain = entry(1, 1.0, 2.5, {"Bonjour", "tout le monde"});
    // 3661.0015 s is written 01:01:01,002: milliseconds are rounded, not cut off.
    auto placed = entry(2, 3661.0015, 3662.0, {"Oui", "Non"});
    placed.verticalPosition = 3;
    placed.isItalic = true;
    placed.isDialog = true;
    placed.speaker = "Jo";
    // The order is fixed: placement tag, italic tag, speaker in capitals, then a dash on each line
    // of the dialogue. The italic tag opens before the speaker and closes after the last line.
    EXPECT_EQ(SRTWriter::make({plain, placed}),
              "1\n00:00:01,000 --> 00:00:02,500\nBonjour\ntout le monde\n\n"
              "2\n01:01:01,002 --> 01:01:02,000\n{\\an8}<i>JO : - Oui\n- Non</i>");
    EXPECT_EQ(SRTWriter::make({}), "");
}

TEST(SRTWriter, placementTags) {
    // Bottom centre is where players put a subtitle by default, so it needs no tag.
    EXPECT_FALSE(SRTWriter::positionTag(false, SubtitleHAlignment::center));
    EXPECT_EQ(SRTWriter::positionTag(false, SubtitleHAlignment::left), "{\\an1}");
    EXPECT_EQ(SRTWriter::positionTag(false, SubtitleHAlignment::right), "{\\an3}");
    EXPECT_EQ(SRTWriter::positionTag(true, SubtitleHAlignment::left), "{\\an7}");
    auto low = entry(1, 0, 1, {"x"});
    // Position 12 counts as the bottom and gets no tag, while 5 below counts as the top, so centre
    // becomes 8 and right becomes 9.
    low.verticalPosition = 12;
    EXPECT_EQ(SRTWriter::block(low), "1\n00:00:00,000 --> 00:00:01,000\nx");
    low.verticalPosition = 5;
    low.hAlignment = SubtitleHAlignment::right;
    EXPECT_EQ(SRTWriter::block(low), "1\n00:00:00,000 --> 00:00:01,000\n{\\an9}x");
}

TEST(SRTWriter, leavesOutLinesOfBlanksSoTheBlockStaysWhole) {
    // The parser ends a block at a line of blanks, so writing the first line as it is would part
    // Texte from its timing.
    auto spaced = entry(1, 0, 1, {"   ", "Texte"});
    EXPECT_EQ(SRTWriter::block(spaced), "1\n00:00:00,000 --> 00:00:01,000\nTexte");
}

TEST(SRTParser, lineEndsAndByteOrderMark) {
    const std::string lf = "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\nC";
    std::string crlf;
    std::string cr;
    for (char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    const auto expected = SRTParser::parse(lf);
    ASSERT_EQ(expected.size(), 2u);
    // A byte-order mark left in place would stand before the first index and keep it from being a
    // number.
    for (const auto& text : {crlf, cr, "\xEF\xBB\xBF" + crlf}) {
        const auto read = SRTParser::parse(text);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[1].lines, expected[1].lines);
        EXPECT_EQ(read[0].timeStart, 1.0);
    }
}

TEST(SRTParser, aLineOfBlanksSeparatesBlocks) {
    const auto read = SRTParser::parse(
        "1\n00:00:01,000 --> 00:00:02,000\nUn\n \t \n2\n00:00:03,000 --> 00:00:04,000\nDeux");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].lines, std::vector<std::string>{"Un"});
    EXPECT_EQ(read[1].lines, std::vector<std::string>{"Deux"});
}

TEST(SRTParser, blockShapes) {
    struct Case {
        std::string text;
        std::size_t count;
    };
    // A block may lack its index, but then it needs a text line: a lone timing line gives nothing.
    // A malformed index, coordinates after the end time, an arrow without blanks around it or
    // times of two fields each drop the block, while a point may replace the comma.
    const Case cases[] = {
        {"00:00:01,000 --> 00:00:02,000\nSans index", 1},
        {"1a\n00:00:01,000 --> 00:00:02,000\nIndex faux", 0},
        {"00:00:01,000 --> 00:00:02,000", 0},
        {"1\n00:00:01,000 --> 00:00:02,000 X1:100 X2:200\nCoordonnées", 0},
        {"1\n00:00:01,000-->00:00:02,000\nSans blancs", 0},
        {"1\n00:00:01.000 --> 00:00:02.000\nPoints", 1},
        {"1\n00:01,000 --> 00:02,000\nDeux champs", 0},
        {"", 0},
        {"\x01\x02\xFF\xFE garbage \x00\x80", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SRTParser::parse(c.text).size(), c.count) << c.text;

    // With an index, a block without text is kept and holds one empty line, so lines is not empty.
    // Its position is 1, its rank in the result, and not the 7 of the file.
    const auto noText = SRTParser::parse("7\n00:00:01,000 --> 00:00:02,000");
    ASSERT_EQ(noText.size(), 1u);
    EXPECT_EQ(noText[0].lines, std::vector<std::string>{""});
    EXPECT_EQ(noText[0].position, 1);
}

TEST(SRTParser, tagsPlacementAndLines) {
    const auto read =
        SRTParser::parse("1\n00:00:01,000 --> 00:00:02,000\n{\\an8}<i>Bonjour</i>\n\n"
                         "2\n00:00:03,000 --> 00:00:04,000\n{\\an5}A\nB\nC\n\n"
                         "3\n00:00:05,000 --> 00:00:06,000\n{\\an4}<font color=\"#ff0\">Jaune</font>");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].verticalPosition, 1);
    EXPECT_EQ(read[0].hAlignment, SubtitleHAlignment::center);
    EXPECT_TRUE(read[0].isItalic);
    EXPECT_EQ(read[0].lines, std::vector<std::string>{"Bonjour"});
    // The middle row, 4 to 6, is read as the bottom; only the column is kept, as the left of tag 4
    // shows below.
    EXPECT_EQ(read[1].verticalPosition, 0);
    // An entry holds two lines at most here: the third is joined to the second with a blank.
    EXPECT_EQ(read[1].lines, (std::vector<std::string>{"A", "B C"}));
    EXPECT_EQ(read[2].hAlignment, SubtitleHAlignment::left);
    EXPECT_EQ(read[2].lines, std::vector<std::string>{"Jaune"});
    EXPECT_FALSE(read[2].isItalic);
}

TEST(SRTParser, placementFromTheFirstWholeTag) {
    using enum SubtitleHAlignment;
    // The column follows the digit in threes, so 3, 6 and 9 are right, and only 7 to 9 are at the
    // top. The first whole tag wins, even when a later one differs. A tag that fails, as with two
    // digits, must not hide the one after it: in the case where a second brace opens inside an
    // unfinished tag, the scan has to start again at that brace to find the 9.
    const std::pair<std::string_view, std::pair<bool, SubtitleHAlignment>> cases[] = {
        {"", {false, center}},
        {"{\\an1}x", {false, left}},
        {"{\\an2}x", {false, center}},
        {"{\\an3}x", {false, right}},
        {"{\\an6}x", {false, right}},
        {"{\\an7}x", {true, left}},
        {"{\\an9}x", {true, right}},
        {"x {\\an8}", {true, center}},
        {"{\\an3} puis {\\an8}", {false, right}},
        {"{\\an0}{\\an}{\\an10}{\\AN8}{ \\an8}\\an8}{\\an8", {false, center}},
        {"{\\an88}{\\an7}", {true, left}},
        {"{\\an{\\an9}", {true, right}},
        {"{\\an\n8}", {false, center}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(SRTParser::positionFromTag(text), expected) << text;
}

namespace {

// Reads one timestamp through the parser by making it the start of a cue. The end is a valid
// constant, so no entry means the start was refused. That end lies before nearly every start,
// which the parser accepts.
std::optional<double> startRead(const std::string& timestamp) {
    const auto read = SRTParser::parse("1\n" + timestamp + " --> 00:00:00,000\nTexte");
    if (read.empty()) return std::nullopt;
    return read[0].timeStart;
}

} // namespace

TEST(SRTParser, timestampsReadAsTheTimecodeReaderReadsThem) {
    // Shapes at the edge of what a number reader might let through: signs, exponents, hexadecimal,
    // stray separators, very long hours, minutes above 59, and fractions of one, four or no
    // digits.
    std::vector<std::string> timestamps = {
        "00:00:01,000",        "00:00:01.500",         "1:02:03,004",
        "123456789:59:59,999", "1234567890:00:00,001", "00:75:99,999",
        "00:00:01,5",          "00:00:01,5000",        "00:00:01",
        "+1:00:00,000",        "-1:00:00,000",         "1e1:00:00,000",
        "00:00:0x1,000",       "::00:00:01,000",       "00:00:01,000:",
        "00:00:01,,000",       "00;00;01,000",         "00:00:01 ,000",
        "0:0:1,000",           "00:00:01,00a",         "a0:00:01,000",
        "00:00:01,0001",
    };
    // The fixed seed keeps a failure repeatable. Hours run to 119, past a day, and the longest
    // text, such as 119:59:59,999, is 13 characters, well within the buffer.
    std::mt19937 random(11);
    for (int index = 0; index < 2000; ++index) {
        char text[32];
        std::snprintf(text, sizeof text, "%02u:%02u:%02u,%03u", static_cast<unsigned>(random() % 120),
                      static_cast<unsigned>(random() % 60), static_cast<unsigned>(random() % 60),
                      static_cast<unsigned>(random() % 1000));
        timestamps.emplace_back(text);
    }
    // Both sides are optional, so this compares refusals as well as values, and the values must be
    // equal to the last bit.
    for (const auto& timestamp : timestamps)
        EXPECT_EQ(startRead(timestamp), FramewrightCore::TimecodeFormatter::parse(timestamp)) << timestamp;
    EXPECT_EQ(startRead("01:02:03,004"), 3723.004);
    // The digits after the comma are a decimal fraction: 5 means half a second, not 5
    // milliseconds.
    EXPECT_EQ(startRead("00:00:01,5"), 1.5);
    EXPECT_FALSE(startRead("00:00:01;000"));
}

TEST(SRTParser, realWorldFile) {
    // CRLF, byte-order mark, blank-only separators, no final line break, override and HTML tags.
    const auto read = SRTParser::parse(FormatsTest::fixture("real-world.srt"));
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[0].lines, (std::vector<std::string>{"Où étais-tu ?", "Je t'attendais."}));
    EXPECT_EQ(read[1].verticalPosition, 1);
    EXPECT_TRUE(read[1].isItalic);
    EXPECT_EQ(read[1].lines, std::vector<std::string>{"Au loin, la mer."});
    EXPECT_EQ(read[2].speaker, "MARC");
    EXPECT_TRUE(read[3].isDialog);
    // The dashes stay in the lines although isDialog is set as well.
    EXPECT_EQ(read[3].lines, (std::vector<std::string>{"- Tu viens ?", "- J'arrive."}));
    EXPECT_EQ(read[4].lines, std::vector<std::string>{"Fin."});
    EXPECT_DOUBLE_EQ(read[4].timeEnd, 3600.0 + 2.5);
}

TEST(SRTParser, aFiftyMegabyteFileReadsWhole) {
    const std::string cue = "1\n00:00:01,000 --> 00:00:02,000\nUne ligne de texte ordinaire\n\n";
    std::string text;
    text.reserve(50'000'000);
    // Only whole cues are added, so the division below is exact. A cue is 62 bytes, which makes
    // 806,451 entries, and the blank line after the last one must not add another.
    while (text.size() + cue.size() <= 50'000'000)
        text += cue;
    EXPECT_EQ(SRTParser::parse(text).size(), text.size() / cue.size());
}

TEST(SRTParser, overrideTagsReadAsTheirPatternReads) {
    static const Platform::Regex overrideTag("\\{\\\\[^}]*\\}");
    TextReadEffort effort;
    // So small an alphabet makes nested and unclosed tags frequent. A tag runs from its opening
    // brace to the first closing one, whatever lies between: a{\{a}} becomes a}.
    for (const auto& text : FormatsTest::randomTexts({"{", "}", "\\", "a"}, 20000, 9, 9))
        EXPECT_EQ(SRTParser::removingOverrideTags(text, effort), overrideTag.replaceAll(text, "")) << text;
}

// Tags that never close, or close only at the end, are looked at once: the read's work follows the
// size of the file, not the size of a line times its tags.
TEST(SRTParser, unclosedTagsCostWhatTheyWeigh) {
    constexpr std::size_t bytes = 200000;
    const auto lineOf = [](std::string_view piece, std::string_view end) {
        std::string line;
        while (line.size() < bytes)
            line += piece;
        return line + std::string(end);
    };
    // Runs of word joiners beside the syntax they break: one is taken out of each.
    const auto repeated = [](std::string_view piece) {
        std::string line;
        for (std::size_t count = 0; count < bytes / 8; ++count)
            line += piece;
        return line;
    };
    // Each pair holds a line and what must be left of it. Unclosed openings stay as text, while a
    // run of openings closed at its very end is one single tag, so only the x remains. The last
    // shape comes back unchanged.
    const std::pair<std::string, std::string> shapes[] = {
        {lineOf("<", ""), lineOf("<", "")},
        {lineOf("{\\", ""), lineOf("{\\", "")},
        {lineOf("<i", ">x"), "x"},
        {lineOf("{\\an8", "}x"), "x"},
        {lineOf("{<", ""), lineOf("{<", "")},
        {repeated("<\u2060"), repeated("<")},
        {repeated("--\u2060\u2060>"), repeated("--\u2060>")},
        {repeated("{\u2060\u2060"), repeated("{\u2060\u2060")},
    };
    for (const auto& [line, kept] : shapes) {
        const std::string text = "1\n00:00:01,000 --> 00:00:02,000\n" + line + "\n";
        // A new count for each shape, so that the limit below applies to one read alone.
        TextReadEffort effort;
        const auto read = SRTParser::parse(text, effort);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].lines, std::vector<std::string>{kept});
        // Counting bytes instead of time gives the same verdict on a slow machine. Searching for
        // the end again from each of 200,000 openings would look at about 20 thousand million
        // bytes, against a limit near 800,000.
        EXPECT_LT(effort.bytesLooked, 4 * text.size()) << line.substr(0, 8);
    }
}

TEST(SRT, writeThenReadKeepsWhatTheFormatCarries) {
    std::mt19937 random(7);
    std::vector<SubtitleEntry> written;
    for (int index = 1; index <= 40; ++index) {
        auto made =
            entry(index, index * 2.345, index * 2.345 + 1.5 + index % 3, {"Ligne " + std::to_string(index)});
        if (index % 2) made.lines.push_back("deuxième ligne");
        made.isItalic = index % 3 == 0;
        made.isDialog = index % 4 == 0 && made.lines.size() == 2;
        // Values from 0 to 29 fall on both sides of the limit between top and bottom.
        made.verticalPosition = static_cast<std::uint8_t>(random() % 30);
        made.hAlignment = static_cast<SubtitleHAlignment>(index % 3);
        if (index % 5 == 0) made.speaker = "Élise D'Arc";
        written.push_back(made);
    }
    const auto read = SRTParser::parse(SRTWriter::make(written));
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t index = 0; index < read.size(); ++index) {
        const auto& w = written[index];
        const auto& r = read[index];
        // Half a millisecond is the most that rounding to the format's three decimals can move a
        // time.
        EXPECT_NEAR(r.timeStart, w.timeStart, 0.0005);
        EXPECT_NEAR(r.timeEnd, w.timeEnd, 0.0005);
        EXPECT_EQ(r.lines, w.dialogueLines());
        EXPECT_EQ(r.isItalic, w.isItalic);
        EXPECT_EQ(r.isDialog, w.isDialog);
        // The file carries only top or bottom, so the exact row is lost and any top position reads
        // as 1.
        EXPECT_EQ(r.verticalPosition, w.isTopPlaced() ? 1 : 0);
        EXPECT_EQ(r.hAlignment, w.hAlignment);
        // The writer puts the name in capitals, accents included, and the parser takes only such a
        // label for a speaker, so the original case cannot return.
        EXPECT_EQ(r.speaker, w.speaker.empty() ? "" : "ÉLISE D'ARC");
    }
}
