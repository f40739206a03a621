/*
 * Checks the WebVTT writer against exact output and the WebVTT parser against literal cues,
 * generated settings and fixture files, then runs the two against each other. Entries built with
 * the shared helper go through the writer to text. The parser turns text back into entries, whose
 * rows, alignments, times and lines are compared one by one. A row of 0 means that no row is set,
 * while rows 1 to 23 map evenly onto 0% to 100%. The tests share no state, so they can run in any
 * order.
 */
#include "Shotmark/formats/WebVTTParser.h"
#include "Shotmark/formats/WebVTTWriter.h"

#include "FormatsTestSupport.h"
#include "RandomTexts.h"

#include "Platform/Regex.h"
#include "Platform/Text.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using FormatsTest::entry;

// Settings are written only when they differ from the defaults. The first cue has none, and the
// third has only its alignment. A set row brings align along even when it is center. Row 12 gives
// (12 - 1) / 22 = 50%. One pair of italic tags spans both lines of the cue.
TEST(WebVTTWriter, writesHeaderCuesAndSettings) {
    auto first = entry(1, 1.0, 2.0, {"Bonjour"});
    auto second = entry(2, 3.0, 4.25, {"Haut", "centre"});
    second.verticalPosition = 12;
    second.isItalic = true;
    auto third = entry(3, 5.0, 6.0, {"Droite"});
    third.hAlignment = SubtitleHAlignment::right;
    EXPECT_EQ(WebVTTWriter::make({first, second, third}),
              "WEBVTT\n\n"
              "1\n00:00:01.000 --> 00:00:02.000\nBonjour\n\n"
              "2\n00:00:03.000 --> 00:00:04.250 line:50% align:center\n<i>Haut\ncentre</i>\n\n"
              "3\n00:00:05.000 --> 00:00:06.000 align:right\nDroite\n");
    // With no cues the header ends in a single line break, without the blank line that otherwise
    // separates it from the first cue.
    EXPECT_EQ(WebVTTWriter::make({}), "WEBVTT\n");
}

TEST(WebVTTWriter, linePercentageStopsAtTheBottom) {
    auto low = entry(1, 0, 1, {"x"});
    // Row 1 is the top and row 23 the bottom. 255, the largest value the field can hold, must stop
    // at 100% instead of giving a larger percentage.
    for (const auto& [row, settings] : std::vector<std::pair<int, std::string>>{
             {1, "line:0% align:center"}, {23, "line:100% align:center"}, {255, "line:100% align:center"}}) {
        low.verticalPosition = static_cast<std::uint8_t>(row);
        EXPECT_EQ(WebVTTWriter::cueSettings(low), settings) << row;
    }
}

TEST(WebVTTParser, settings) {
    // Percentages above 100 are held to row 23. A negative line number, a decimal percentage or a
    // missing setting gives 0, which is no row, so digits must run straight from the colon to the
    // percent sign.
    const std::pair<const char*, int> lines[] = {
        {"line:50%", 12}, {"line:0%", 1},    {"line:100%", 23}, {"line:150%", 23},
        {"line:-1", 0},   {"line:50.5%", 0}, {"", 0},
    };
    for (const auto& [settings, row] : lines)
        EXPECT_EQ(WebVTTParser::lineSetting(settings), row) << settings;
    // Alignment words are matched without regard to case, start and end count as left and right,
    // and center is the answer when no setting is found.
    const std::pair<const char*, SubtitleHAlignment> aligns[] = {
        {"align:start", SubtitleHAlignment::left},
        {"align:END", SubtitleHAlignment::right},
        {"align:middle", SubtitleHAlignment::center},
        {"line:3% align:left", SubtitleHAlignment::left},
        {"", SubtitleHAlignment::center},
    };
    for (const auto& [settings, alignment] : aligns)
        EXPECT_EQ(WebVTTParser::alignSetting(settings), alignment) << settings;
}

// A number of any length is read as the number it is.
TEST(WebVTTParser, aLongLineNumberIsReadWhole) {
    for (const std::size_t zeros : {10, 100000, 1000000}) {
        // The leading zeros make the number longer than any integer type has digits for, yet its
        // value stays 50, hence row 12. The align setting behind it must still be found.
        const std::string settings = "line:" + std::string(zeros, '0') + "50% align:right";
        EXPECT_EQ(WebVTTParser::lineSetting(settings), 12) << zeros;
        EXPECT_EQ(WebVTTParser::alignSetting(settings), SubtitleHAlignment::right) << zeros;
        const auto read = WebVTTParser::parse("WEBVTT\n\n00:01.000 --> 00:02.000 " + settings + "\nA\n");
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].verticalPosition, 12);
    }
}

// The hand-written reading of the settings gives what the regular expressions it replaces gave.
TEST(WebVTTParser, settingsReadAsTheirPatternsRead) {
    static const Platform::Regex line("line:(\\d+)%");
    static const Platform::Regex align("align:(\\S+)");
    const std::vector<std::string> pieces = {"line:",  "align:", "5",   "0", "%", " ",    "\t",    "\u00A0",
                                             "\u2028", "left",   "END", "x", ":", "\xFF", "start", "line"};
    for (const auto& settings : FormatsTest::randomTexts(pieces, 20000, 7, 4)) {
        const auto lineMatch = line.firstMatch(settings);
        // The captured digits are put into a minimal setting and read by the parser again, so rows
        // are compared rather than text. In "line:x line:5%" the pattern passes over the first
        // "line:" and finds the second, and the parser must do the same. Without a match, the bare
        // "line:" stands for no setting.
        const std::string percent = lineMatch ? std::string(lineMatch->group(settings, 1)) + "%" : "";
        const auto alignMatch = align.firstMatch(settings);
        const std::string word = alignMatch ? Platform::Text::lower(alignMatch->group(settings, 1)) : "";
        EXPECT_EQ(WebVTTParser::lineSetting(settings), WebVTTParser::lineSetting("line:" + percent))
            << settings;
        EXPECT_EQ(WebVTTParser::alignSetting(settings), WebVTTParser::alignSetting("align:" + word))
            << settings;
    }
}

// Each byte of cue text is looked at a bounded number of times, whatever the cue holds.
TEST(WebVTTParser, hostileCueTextCostsWhatItWeighs) {
    constexpr std::size_t bytes = 200000;
    const auto repeated = [](std::string_view piece) {
        std::string text;
        // Whole pieces are added until the size is reached, so the text can run slightly over:
        // "&am" ends at 200001 bytes.
        while (text.size() < bytes)
            text += piece;
        return text;
    };
    // The closing blank line ends the cue, which lets many of them be joined into one body.
    const auto cue = [](std::string_view text) {
        return "00:01.000 --> 00:02.000\n" + std::string(text) + "\n\n";
    };
    std::string nulPerCue;
    // Each cue takes 27 bytes, so about 7400 of them are made. This catches work that is cheap
    // within one cue but repeated over the whole file for each.
    while (nulPerCue.size() < bytes)
        nulPerCue += cue(std::string(1, '\0'));
    const std::string nested = repeated("<i>") + "x" + repeated("</i>");
    // Each body is paired with the first cue's expected line. Unclosed "<" and unfinished
    // references stay as text, nested tags vanish around the "x", and NUL becomes U+FFFD.
    const std::pair<std::string, std::string> shapes[] = {
        {cue(repeated("<")), repeated("<")},
        {cue(repeated("&")), repeated("&")},
        {cue(repeated("&am")), repeated("&am")},
        {cue(nested), "x"},
        {nulPerCue, "\uFFFD"},
    };
    for (const auto& [body, firstLine] : shapes) {
        const std::string text = "WEBVTT\n\n" + body;
        TextReadEffort effort;
        const auto read = WebVTTParser::parse(text, effort);
        ASSERT_FALSE(read.empty());
        EXPECT_EQ(read[0].lines, std::vector<std::string>{firstLine});
        // The bound is about 800,000 looks for most shapes, whereas rescanning the rest of the
        // text from each byte would take billions.
        EXPECT_LT(effort.bytesLooked, 4 * text.size()) << body.substr(0, 30);
    }
}

TEST(WebVTTParser, headerAndCueShapes) {
    struct Case {
        std::string text;
        std::size_t count;
    };
    // The header is required and case-sensitive, but no blank line need follow it. A time needs
    // its minutes, a cue without text is dropped, and neither an identifier nor a NOTE block
    // counts as a cue.
    const Case cases[] = {
        {"WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nA", 1},
        {"webvtt\n\n00:00:01.000 --> 00:00:02.000\nA", 0},
        {"00:00:01.000 --> 00:00:02.000\nNo header", 0},
        {"WEBVTT\n00:00:01.000 --> 00:00:02.000\nGlued to the header", 1},
        {"WEBVTT\n\n00:01.000 --> 00:02.000\nNo hours", 1},
        {"WEBVTT\n\n01.000 --> 02.000\nNo minutes", 0},
        {"WEBVTT\n\n00:00:01.000 --> 00:00:02.000", 0},
        {"WEBVTT\n\nid\n00:00:01.000 --> 00:00:02.000\nWith id\n\nNOTE x\n\n00:00:03.000 --> 00:00:04.000\nB",
         2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebVTTParser::parse(c.text).size(), c.count) << c.text;
    // Hours are optional in cue times.
    const auto hourless = WebVTTParser::parse("WEBVTT\n\n01:02.500 --> 1:01:03.000 align:left\nA");
    ASSERT_EQ(hourless.size(), 1u);
    EXPECT_DOUBLE_EQ(hourless[0].timeStart, 62.5);
    // One hour, one minute and three seconds: 3600 + 60 + 3. The hour may have a single digit, and
    // one end of a cue may have hours while the other has none.
    EXPECT_DOUBLE_EQ(hourless[0].timeEnd, 3663.0);
    EXPECT_EQ(hourless[0].hAlignment, SubtitleHAlignment::left);
}

TEST(WebVTTParser, realWorldFile) {
    const auto read = WebVTTParser::parse(FormatsTest::fixture("real-world.vtt"));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].lines, std::vector<std::string>{"Bonjour à tous."});
    EXPECT_EQ(read[0].verticalPosition, 1);
    EXPECT_EQ(read[0].hAlignment, SubtitleHAlignment::left);
    EXPECT_EQ(read[1].lines, (std::vector<std::string>{"Loin d'ici", "vraiment loin"}));
    EXPECT_TRUE(read[1].isItalic);
    EXPECT_EQ(read[1].verticalPosition, 12);
    EXPECT_EQ(read[1].hAlignment, SubtitleHAlignment::center);
    EXPECT_TRUE(read[2].isDialog);
    // The time is 1 h 2 min 3.004 s. Its fraction has no exact binary form, so a tiny tolerance is
    // allowed.
    EXPECT_NEAR(read[2].timeStart, 3723.004, 1e-9);
    EXPECT_EQ(read[2].position, 3);
}

TEST(WebVTT, writeThenReadKeepsRowsAndAlignments) {
    std::vector<SubtitleEntry> written;
    // Rows 1 to 23 lie about 4.5 percentage points apart, so whole percentages can still tell them
    // apart. Row 0 checks that an unset row stays unset.
    for (int row = 0; row <= 23; ++row) {
        auto made = entry(row + 1, row, row + 0.5, {"Ligne"});
        made.verticalPosition = static_cast<std::uint8_t>(row);
        // The cast relies on the alignments having the values 0 to 2. Speakers fall on every
        // fourth row, which is always even, so no cue here has both a speaker and italics.
        made.hAlignment = static_cast<SubtitleHAlignment>(row % 3);
        made.isItalic = row % 2;
        if (row % 4 == 0) made.speaker = "Ana";
        written.push_back(made);
    }
    const auto read = WebVTTParser::parse(WebVTTWriter::make(written));
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t index = 0; index < read.size(); ++index) {
        EXPECT_EQ(read[index].verticalPosition, written[index].verticalPosition);
        EXPECT_EQ(read[index].hAlignment, written[index].hAlignment);
        EXPECT_EQ(read[index].isItalic, written[index].isItalic);
        // The writer upper-cases the speaker in front of the text, and the parser takes that label
        // off again, which is why the lines below still match.
        EXPECT_EQ(read[index].speaker, written[index].speaker.empty() ? "" : "ANA");
        EXPECT_EQ(read[index].timeStart, written[index].timeStart);
        EXPECT_EQ(read[index].lines, written[index].lines);
    }
}

TEST(WebVTTParser, cueShapesOtherToolsWrite) {
    struct Cue {
        double start;
        double end;
        std::vector<std::string> lines;
        // The defaults describe a cue without settings, so the table spells out a row and
        // alignment only where the file sets them.
        std::uint8_t row = 0;
        SubtitleHAlignment alignment = SubtitleHAlignment::center;
    };
    const std::pair<const char*, std::vector<Cue>> files[] = {
        {"cue-under-header.vtt", {{1, 2, {"Right under the header"}}, {3, 4, {"Second"}}}},
        {"blank-line-of-spaces.vtt", {{1, 2, {"After a line of blanks"}}}},
        {"tabs-around-arrow.vtt",
         {{1, 2.5, {"Tabs"}, 1, SubtitleHAlignment::left}, {3, 4, {"Form feeds"}}, {5, 6, {"No spaces"}}}},
        {"character-references.vtt",
         {{1, 2, {"<b> & AB &bogus; \u200Ex\u200F", "non\u00A0breaking nul\uFFFDhere"}}}},
    };
    for (const auto& [file, cues] : files) {
        SCOPED_TRACE(file);
        const auto read = WebVTTParser::parse(FormatsTest::fixture(file));
        // A wrong count ends the whole test here, before any missing entry is indexed, so later
        // files are not checked.
        ASSERT_EQ(read.size(), cues.size());
        for (std::size_t index = 0; index < read.size(); ++index) {
            EXPECT_DOUBLE_EQ(read[index].timeStart, cues[index].start);
            EXPECT_DOUBLE_EQ(read[index].timeEnd, cues[index].end);
            EXPECT_EQ(read[index].lines, cues[index].lines);
            EXPECT_EQ(read[index].verticalPosition, cues[index].row);
            EXPECT_EQ(read[index].hAlignment, cues[index].alignment);
        }
    }
}

TEST(WebVTT, textThatLooksLikeMarkupIsWrittenAsCharacterReferences) {
    auto marked = entry(1, 1, 2, {"< > °", "a & b <i>"});
    marked.speaker = "<Ana>";
    const std::string text = WebVTTWriter::make({marked});
    // The speaker must be upper-cased before it is escaped, or the references themselves would
    // become "&LT;". The degree sign needs no reference and is written as it is.
    EXPECT_EQ(text,
              "WEBVTT\n\n1\n00:00:01.000 --> 00:00:02.000\n&lt;ANA&gt; : &lt; &gt; °\na &amp; b &lt;i&gt;\n");
    const auto read = WebVTTParser::parse(text);
    ASSERT_EQ(read.size(), 1u);
    // Here the label stays in the first line instead of becoming the speaker, and the decoded
    // "<i>" is plain text that does not turn on italics.
    EXPECT_EQ(read[0].lines, (std::vector<std::string>{"<ANA> : < > °", "a & b <i>"}));
    EXPECT_FALSE(read[0].isItalic);
}
