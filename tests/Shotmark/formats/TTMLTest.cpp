/*
 * Checks TTMLWriter against exact text and TTMLParser on documents written inline, on fixtures and
 * on random paragraphs, then runs the two as a round trip. Most parser tests wrap a fragment in a
 * root element, parse it and compare times, lines and style in document order, which is the order
 * the parser keeps. Two kinds of bounds recur: limits on what is accepted, such as nesting depth,
 * and counters in TTMLReadEffort that show the work grows with the document's size and not with
 * its square. Documents the parser refuses give an empty list, so an empty result is often the
 * expected one.
 */
#include "Shotmark/formats/TTMLParagraphReader.h"
#include "Shotmark/formats/TTMLParser.h"
#include "Shotmark/formats/TTMLWriter.h"

#include "FormatsTestSupport.h"
#include "RandomTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Shotmark;
using FormatsTest::entry;

namespace {

// Finds a paragraph by its ten-space indent and returns its line without the line end. Each turn
// searches from one past the previous match, so index 0 takes one search and index 1 takes two.
// The index must name a paragraph that exists.
std::string paragraphLine(const std::string& document, std::size_t index = 0) {
    std::size_t start = 0;
    for (std::size_t skipped = 0; skipped <= index; ++skipped)
        start = document.find("          <p", start + 1);
    return document.substr(start, document.find('\n', start) - start);
}

// Declares the TTML and styling namespaces, so tts: attributes in the fragment resolve. The body
// and div carry no times, so a paragraph's begin and end are read as document times.
std::string documentWith(std::string_view paragraphs, std::string_view rootAttributes = "") {
    return "<?xml version=\"1.0\"?><tt xmlns=\"http://www.w3.org/ns/ttml\" "
           "xmlns:tts=\"http://www.w3.org/ns/ttml#styling\" " +
           std::string(rootAttributes) + "><body><div>" + std::string(paragraphs) + "</div></body></tt>";
}

// Each subtitle read as "start-end:line/line/|", italic ones marked "i".
std::string shownSubtitles(const std::string& document) {
    std::string text;
    for (const auto& read : TTMLParser::parse(document)) {
        // std::to_string gives six decimals, so 1 s reads "1.000000" and differences below a
        // microsecond do not show in the comparison.
        text += std::to_string(read.timeStart) + "-" + std::to_string(read.timeEnd) +
                (read.isItalic ? "i:" : ":");
        for (const auto& line : read.lines)
            text += line + "/";
        text += "|";
    }
    return text;
}

} // namespace

// Pins the document byte for byte, indents included. The second entry sets every optional
// attribute while the first sets none, which shows that default alignment, colour and position
// write nothing. At 25 frames per second 2.5 s becomes 02:13, as 12.5 frames round up, whereas the
// colour component 0.5 becomes 7F, as 127.5 is cut to 127.
TEST(TTMLWriter, wholeDocument) {
    auto first = entry(1, 1.0, 2.5, {"Bonjour", "à tous"});
    auto second = entry(2, 3.0, 4.0, {"Haut"});
    second.verticalPosition = 11;
    second.isItalic = true;
    second.hAlignment = SubtitleHAlignment::left;
    second.textColorOverride = CodableColor{1, 0.5, 0, 1};
    EXPECT_EQ(
        TTMLWriter::make({first, second}, "fr-FR", std::nullopt, 25),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<tt xml:lang=\"fr-FR\"\n"
        "    xmlns=\"http://www.w3.org/ns/ttml\"\n"
        "    xmlns:ttp=\"http://www.w3.org/ns/ttml#parameter\"\n"
        "    xmlns:tts=\"http://www.w3.org/ns/ttml#styling\"\n"
        "    xmlns:ttm=\"http://www.w3.org/ns/ttml#metadata\"\n"
        "    ttp:timeBase=\"media\"\n"
        "    ttp:frameRate=\"25\"\n"
        "    ttp:profile=\"http://www.w3.org/ns/ttml/profile/imsc1.1/text\">\n"
        "  <head>\n"
        "    <metadata>\n"
        "      <ttm:title>Untitled</ttm:title>\n"
        "    </metadata>\n"
        "    <styling>\n"
        "      <style xml:id=\"s0\"\n"
        "             tts:fontFamily=\"proportionalSansSerif\"\n"
        "             tts:fontSize=\"100%\"\n"
        "             tts:textAlign=\"center\"\n"
        "             tts:color=\"white\"\n"
        "             tts:backgroundColor=\"transparent\"\n"
        "             tts:textOutline=\"black 1px\"\n"
        "             tts:fontStyle=\"normal\"\n"
        "             tts:fontWeight=\"normal\"/>\n"
        "      <style xml:id=\"s0i\" tts:fontStyle=\"italic\"/>\n"
        "    </styling>\n"
        "    <layout>\n"
        "      <region xml:id=\"bottom\"\n"
        "              tts:origin=\"10% 80%\"\n"
        "              tts:extent=\"80% 18%\"\n"
        "              tts:displayAlign=\"after\"\n"
        "              tts:writingMode=\"lrtb\"\n"
        "              tts:overflow=\"visible\"/>\n"
        "      <region xml:id=\"top\"\n"
        "              tts:origin=\"10% 2%\"\n"
        "              tts:extent=\"80% 18%\"\n"
        "              tts:displayAlign=\"before\"\n"
        "              tts:writingMode=\"lrtb\"\n"
        "              tts:overflow=\"visible\"/>\n"
        "    </layout>\n"
        "  </head>\n"
        "  <body>\n"
        "    <div>\n"
        "          <p xml:id=\"s1\" begin=\"00:00:01:00\" end=\"00:00:02:13\" region=\"bottom\" style=\"s0\">"
        "Bonjour<br/>à tous</p>\n"
        "          <p xml:id=\"s2\" begin=\"00:00:03:00\" end=\"00:00:04:00\" region=\"top\" style=\"s0i\" "
        "tts:textAlign=\"left\" tts:color=\"#FF7F00\" tts:origin=\"10% 46%\">Haut</p>\n"
        "    </div>\n"
        "  </body>\n"
        "</tt>");
}

TEST(TTMLWriter, frameRatesTitleAndEscaping) {
    const auto at = [](double rate) { return TTMLWriter::make({}, "en", std::string(), rate); };
    // 23.976 is written as a nominal rate of 24 with the multiplier 1000/1001, because
    // ttp:frameRate holds whole numbers only.
    EXPECT_NE(at(23.976).find("ttp:frameRate=\"24\"\n            ttp:frameRateMultiplier=\"1000 1001\"\n"
                              "            ttp:dropMode=\"nonDrop\"\n"),
              std::string::npos);
    for (const double rate : {29.97, 59.94})
        EXPECT_NE(at(rate).find("ttp:dropMode=\"nonDrop\""), std::string::npos);
    EXPECT_EQ(at(25).find("Multiplier"), std::string::npos);
    // 23.99 also rounds to 24 but is not close enough to 24000/1001 for a multiplier: ttp:profile
    // follows the rate at once.
    EXPECT_NE(at(23.99).find("ttp:frameRate=\"24\"\n    ttp:profile"), std::string::npos);
    // An empty title is kept as it is; only an absent one becomes "Untitled".
    EXPECT_NE(at(25).find("<ttm:title></ttm:title>"), std::string::npos);

    // The second line is empty and leaves no trace: the expected paragraph closes right after the
    // first line, without a <br/>. The speaker is written in capitals in front of the text.
    auto odd = entry(1, 0, 1, {"a < b & \"c\" 'd'", ""});
    odd.speaker = "Marie";
    const std::string text = TTMLWriter::make({odd}, "fr\"x", std::string("Tom & Jerry"), 25);
    EXPECT_NE(text.find("<tt xml:lang=\"fr&quot;x\""), std::string::npos);
    EXPECT_NE(text.find("<ttm:title>Tom &amp; Jerry</ttm:title>"), std::string::npos);
    EXPECT_NE(paragraphLine(text).find(">MARIE : a &lt; b &amp; &quot;c&quot; &apos;d&apos;</p>"),
              std::string::npos);
}

// XML cannot hold the control characters below the blank other than tab and line ends: a document
// carrying one is refused by every strict reader.
TEST(TTMLWriter, controlCharactersAreLeftOut) {
    // The literal is split after \x01 because a hexadecimal escape takes all the digits that
    // follow: "\x01b" would be a single character, 1B. The tab stays in the output while the two
    // control characters around the "b" go.
    const std::string text = TTMLWriter::make({entry(1, 0, 1,
                                                     {"a\x01"
                                                      "b\x1F\tc",
                                                      ""})},
                                              "fr", std::string("T\x0Bitle"), 25);
    EXPECT_NE(paragraphLine(text).find(">ab\tc</p>"), std::string::npos);
    EXPECT_NE(text.find("<ttm:title>Title</ttm:title>"), std::string::npos);
}

TEST(TTMLWriter, placement) {
    // Each expected text runs to the closing ">", so it also proves that no further attribute
    // follows. Rows 0, 20 and 255 fall back to the plain bottom region, and row 1 is the plain top
    // region. Rows between them get an origin about 4.4% lower for each row, with the region
    // picked by the half of the picture: row 11 is still top (46%, in the whole document above)
    // and row 12 is bottom (50%).
    const std::pair<int, std::string> rows[] = {
        {0, "region=\"bottom\" style=\"s0\">"},
        {1, "region=\"top\" style=\"s0\">"},
        {12, "region=\"bottom\" style=\"s0\" tts:origin=\"10% 50%\">"},
        {19, "region=\"bottom\" style=\"s0\" tts:origin=\"10% 81%\">"},
        {20, "region=\"bottom\" style=\"s0\">"},
        {255, "region=\"bottom\" style=\"s0\">"},
    };
    for (const auto& [row, expected] : rows) {
        auto placed = entry(1, 0, 1, {"x"});
        placed.verticalPosition = static_cast<std::uint8_t>(row);
        EXPECT_NE(paragraphLine(TTMLWriter::make({placed}, "fr", std::nullopt, 25)).find(expected),
                  std::string::npos)
            << row;
    }
    auto dialog = entry(1, 0, 1, {"Oui", "Non"});
    dialog.isDialog = true;
    EXPECT_NE(paragraphLine(TTMLWriter::make({dialog}, "fr", std::nullopt, 25)).find(">- Oui<br/>- Non</p>"),
              std::string::npos);
}

TEST(TTMLParser, times) {
    // Without a time base frames count at 30 per second and ticks at 1 per second: "00:00:02:12"
    // is 2 + 12 / 30 = 2.4. A number without a unit, a clock with only two fields and a capital
    // unit are not times, and give nothing instead of 0.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1.5s", 1.5},         {"2500ms", 2.5},      {"00:00:01.500", 1.5}, {"00:00:01,500", 1.5},
        {"1m", 60.0},          {"0.5h", 1800.0},     {"5", std::nullopt},   {"00:01", std::nullopt},
        {"10S", std::nullopt}, {"00:00:02:12", 2.4}, {"50f", 50.0 / 30.0},  {"3t", 3.0},
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(TTMLParser::parseTime(text), seconds) << text;
    // Media time: the clock fields are real seconds whatever the rate; only frames follow it.
    TTMLParser::TimeBase ntsc{30, 1000.0 / 1001.0, std::nullopt};
    EXPECT_DOUBLE_EQ(*TTMLParser::parseTime("00:01:00:00", ntsc, true), 60.0);
    EXPECT_DOUBLE_EQ(*TTMLParser::parseTime("00:01:00:15", ntsc, true), 60 + 15 / (30000.0 / 1001.0));
    EXPECT_DOUBLE_EQ(*TTMLParser::parseTime("30f", ntsc, true), 30 / (30000.0 / 1001.0));
    EXPECT_DOUBLE_EQ(*TTMLParser::parseTime("60t", TTMLParser::TimeBase{25, 1, 10000}, true), 0.006);
}

TEST(TTMLParser, linesItalicsRegionsAndAlignment) {
    const auto read = TTMLParser::parse(
        documentWith("<p begin='1s' end='2s' region='r_top' tts:textAlign='START'>Un<br/>deux<br/>trois</p>"
                     "<p begin='2s' end='3s' region='Bottom'><span "
                     "tts:fontStyle='italic'>Pen<br/>chée</span><metadata>x</metadata></p>"
                     "<p begin='3s' end='4s' style='s0i'>Style id</p>"
                     "<p begin='4s' end='5s'>   <br/>  </p>"
                     "<p begin='5s'>Sans fin</p>"
                     "<p begin='1s' end='1.5s' tts:textAlign='justify'>MARIE : Bonjour</p>"));
    // Six paragraphs give four subtitles. The one holding only blanks and a break has no text.
    // "Sans fin" begins at 5 s and has no end, so it takes the latest end in the document, also 5
    // s, which leaves it an empty interval.
    ASSERT_EQ(read.size(), 4u);
    // A subtitle has at most two lines here: whatever follows the second break is joined to the
    // second line with a blank.
    EXPECT_EQ(read[0].lines, (std::vector<std::string>{"Un", "deux trois"}));
    // The region is matched by what its name contains, whatever the case: "r_top" gives row 1 and
    // "Bottom" gives row 0, although neither region is declared.
    EXPECT_EQ(read[0].verticalPosition, 1);
    EXPECT_EQ(read[0].hAlignment, SubtitleHAlignment::left);
    EXPECT_EQ(read[1].lines, (std::vector<std::string>{"Pen", "chée"})); // a br in a span breaks the line too
    EXPECT_TRUE(read[1].isItalic);
    EXPECT_EQ(read[1].verticalPosition, 0);
    EXPECT_FALSE(read[2].isItalic); // "s0i" names no italic style in this document
    EXPECT_EQ(read[3].speaker, "MARIE");
    EXPECT_EQ(read[3].lines, std::vector<std::string>{"Bonjour"});
    // An alignment the project has no value for, such as justify, reads as centred.
    EXPECT_EQ(read[3].hAlignment, SubtitleHAlignment::center);
    // This paragraph starts at 1 s, before two of the others, yet keeps its place in the document:
    // the parser does not sort.
    EXPECT_EQ(read[3].position, 4);
    EXPECT_TRUE(TTMLParser::parse("not xml").empty());
    EXPECT_TRUE(TTMLParser::parse("").empty());
}

TEST(TTMLParser, prettyPrintedParagraphsGiveCleanLines) {
    const auto read =
        TTMLParser::parse(documentWith("<p begin='1s' end='2s'>\n      - Oui, \n      viens\n      <br/>\n"
                                       "      - Non\n    </p>"));
    ASSERT_EQ(read.size(), 1u);
    // Line ends and indents of the source collapse to single blanks and are trimmed at both ends
    // of a line. The dashes stay in the text, and a dash on both lines is what marks a dialog
    // here.
    EXPECT_EQ(read[0].lines, (std::vector<std::string>{"- Oui, viens", "- Non"}));
    EXPECT_TRUE(read[0].isDialog);
}

TEST(TTMLParser, stylingPrefixBoundElsewhereFallsBackToTheLiteralName) {
    // The prefix tts is bound to a foreign namespace here. Colour and alignment are still taken
    // from the literal names tts:color and tts:textAlign, but the font style is not, so the
    // paragraph must not turn italic. The second document shows the other side: any prefix bound
    // to the styling namespace works for the font style.
    const std::string document = "<tt xmlns:tts='urn:other'><p begin='1s' end='2s' tts:color='#ff0' "
                                 "tts:textAlign='right' tts:fontStyle='italic'>x</p></tt>";
    const auto read = TTMLParser::parse(document);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].textColorOverride, (CodableColor{1, 1, 0, 1}));
    EXPECT_EQ(read[0].hAlignment, SubtitleHAlignment::right);
    EXPECT_FALSE(read[0].isItalic);
    const auto prefixed = TTMLParser::parse("<tt xmlns:s='http://www.w3.org/ns/ttml#styling'>"
                                            "<p begin='1s' end='2s' s:fontStyle='italic'>x</p></tt>");
    ASSERT_EQ(prefixed.size(), 1u);
    EXPECT_TRUE(prefixed[0].isItalic);
}

// Each prefixed attribute is resolved through every ancestor, so nesting without end would take
// time that grows with its square.
TEST(TTMLParser, documentsNestedBeyondAnyRealFileAreRefused) {
    // The depth counts the paragraph itself, so depth - 1 divs surround it. With the three
    // elements of the wrapper, maxElementDepth - 3 reaches the limit exactly and is read; one
    // level more and the whole document gives nothing, not just its deepest part.
    const auto nested = [](std::size_t depth) {
        std::string content;
        for (std::size_t level = 1; level < depth; ++level)
            content += "<div tts:color='red'>";
        content += "<p begin='1s' end='2s' tts:color='red'>x</p>";
        for (std::size_t level = 1; level < depth; ++level)
            content += "</div>";
        return TTMLParser::parse(documentWith(content));
    };
    // The root, body and div hold the nested elements.
    EXPECT_EQ(nested(TTMLParser::maxElementDepth - 3).size(), 1u);
    EXPECT_TRUE(nested(TTMLParser::maxElementDepth - 2).empty());
}

TEST(TTMLParser, colours) {
    const CodableColor yellow{1, 1, 0, 1};
    // The hash may be left out, three digits are doubled, and names are trimmed and compared
    // without regard to case.
    for (const char* text : {"#FFFF00", "ffff00", "#ff0", "yellow", " YELLOW "})
        EXPECT_EQ(TTMLParser::parseColor(text), yellow) << text;
    EXPECT_EQ(TTMLParser::parseColor("white"), (CodableColor{1, 1, 1, 1}));
    // Near-white hexadecimal values give no colour, so the text keeps the default white without an
    // override. The cut lies between F2, which is kept below, and F3. The name "white" is not
    // subject to it. The rest are a wrong number of digits, a name or notation that is not
    // supported, and digits that are not hexadecimal.
    for (const char* text :
         {"#FFFFFF", "#fff", "#F5F5F5", "#F3F3F3", "#12345", "blue", "rgb(255,0,0)", "#GGGGGG"})
        EXPECT_FALSE(TTMLParser::parseColor(text)) << text;
    EXPECT_EQ(TTMLParser::parseColor("#F2F2F2"), (CodableColor{242 / 255.0, 242 / 255.0, 242 / 255.0, 1}));
    EXPECT_EQ(TTMLParser::parseColor("#C08040"), (CodableColor{192 / 255.0, 128 / 255.0, 64 / 255.0, 1}));
}

TEST(TTML, writeThenReadKeepsTimingToTheFrame) {
    for (const double rate : {25.0, 23.976, 29.97, 59.94, 30.0}) {
        std::vector<SubtitleEntry> written;
        for (int index = 1; index <= 20; ++index) {
            // The last entry starts at 20 * 183.7 = 3674 s, so the hours field is used too. The
            // different divisors below mix italics, row, alignment, colour and speaker in many
            // combinations. The colour is cyan because a near-white one would not be read back.
            auto made = entry(index, index * 183.7, index * 183.7 + 2.2,
                              {"Ligne " + std::to_string(index), "& <deux>"});
            made.isItalic = index % 2;
            made.verticalPosition = index % 3 == 0 ? 1 : 0;
            made.hAlignment = static_cast<SubtitleHAlignment>(index % 3);
            if (index % 4 == 0) made.textColorOverride = CodableColor{0, 1, 1, 1};
            if (index % 5 == 0) made.speaker = "Luc";
            written.push_back(made);
        }
        const std::string document = TTMLWriter::make(written, "fr-FR", std::string("Essai"), rate);
        const auto read = TTMLParser::parse(document);
        ASSERT_EQ(read.size(), written.size()) << rate;
        for (std::size_t index = 0; index < read.size(); ++index) {
            // Half a frame of rounding, plus the part per million between 23.976 and 24000/1001.
            const double tolerance = 0.5 / rate + 2e-6 * written[index].timeEnd;
            EXPECT_NEAR(read[index].timeStart, written[index].timeStart, tolerance) << rate;
            EXPECT_NEAR(read[index].timeEnd, written[index].timeEnd, tolerance) << rate;
            EXPECT_EQ(read[index].lines, written[index].lines);
            EXPECT_EQ(read[index].isItalic, written[index].isItalic);
            EXPECT_EQ(read[index].verticalPosition, written[index].verticalPosition);
            EXPECT_EQ(read[index].hAlignment, written[index].hAlignment);
            EXPECT_EQ(read[index].textColorOverride, written[index].textColorOverride);
            // The writer puts the speaker in capitals, so "Luc" cannot come back as it was.
            EXPECT_EQ(read[index].speaker, written[index].speaker.empty() ? "" : "LUC");
        }
        // Writing what was read must give the same text, so repeated imports and exports do not
        // drift by a frame each time.
        EXPECT_EQ(TTMLWriter::make(read, "fr-FR", std::string("Essai"), rate), document) << rate;
    }
}

namespace {

struct Cue {
    double start;
    double end;
    std::vector<std::string> lines;
    bool italic = false;
    SubtitleHAlignment alignment = SubtitleHAlignment::center;
};

// The traces name the fixture and the subtitle in any failure message. A wrong count returns from
// this helper only, before the loop could index past the shorter list, and the caller goes on with
// its next fixture.
void expectCues(const std::string& fixture, const std::vector<Cue>& expected) {
    SCOPED_TRACE(fixture);
    const auto read = TTMLParser::parse(FormatsTest::fixture(fixture));
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t index = 0; index < read.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_NEAR(read[index].timeStart, expected[index].start, 1e-9);
        EXPECT_NEAR(read[index].timeEnd, expected[index].end, 1e-9);
        EXPECT_EQ(read[index].lines, expected[index].lines);
        EXPECT_EQ(read[index].isItalic, expected[index].italic);
        EXPECT_EQ(read[index].hAlignment, expected[index].alignment);
    }
}

} // namespace

TEST(TTMLParser, documentsOfOtherTools) {
    const double ntscFilm = 24000.0 / 1001.0;
    // 01:02:03 is 3723 s of real time, and the twenty frames after it last 20 / 23.976 = 0.834 s.
    // The second subtitle runs from 99:59:59 to 100:00:00, so hours may take three digits.
    expectCues("ntsc-film-timecodes.ttml",
               {{3723 + 20 / ntscFilm, 3725, {"One hour, two minutes, three seconds and twenty frames"}},
                {359999, 360000, {"The hundredth hour"}}});
    // A subtitle whose only text is a control character has no text XML can carry: it is skipped.
    expectCues("spaces-and-breaks.ttml", {{1, 2, {"red and blue"}},
                                          {3, 4, {"first line", "second line"}},
                                          {5, 6, {"pretty printed"}},
                                          {9, 10, {"control"}}});
    const auto left = SubtitleHAlignment::left;
    const auto right = SubtitleHAlignment::right;
    // The starts 16, 19, 11 and 30 follow the order of the document, not of time.
    expectCues("inherited-timing-and-style.ttml",
               {{16, 18, {"Offset by body and div, italic and left from the div's styles"}, true, left},
                {19, 21, {"Its own style wins"}},
                {11, 12, {"Right from its region, the earlier end"}, false, right},
                {30, 40, {"Timed by its div, italic from its region"}, true}});
}

namespace {

struct Shown {
    double start;
    double end;
    std::vector<std::string> lines;
};

using TimingCase = std::pair<std::string_view, std::vector<Shown>>;

// Each case is the content of a tt element.
void expectShown(const std::vector<TimingCase>& cases) {
    for (const auto& [content, expected] : cases) {
        SCOPED_TRACE(content);
        const auto read =
            TTMLParser::parse("<tt xmlns='http://www.w3.org/ns/ttml'>" + std::string(content) + "</tt>");
        EXPECT_EQ(read.size(), expected.size());
        // A wrong count skips only this case, since the remaining ones are independent and still
        // worth running.
        if (read.size() != expected.size()) continue;
        for (std::size_t index = 0; index < read.size(); ++index) {
            EXPECT_DOUBLE_EQ(read[index].timeStart, expected[index].start) << index;
            EXPECT_DOUBLE_EQ(read[index].timeEnd, expected[index].end) << index;
            EXPECT_EQ(read[index].lines, expected[index].lines) << index;
            // Positions are numbered from 1 over the subtitles that are shown, so a paragraph or
            // stretch that is dropped leaves no gap.
            EXPECT_EQ(read[index].position, static_cast<std::int64_t>(index) + 1);
        }
    }
}

} // namespace

TEST(TTMLParser, timeContainersAndTimedSpans) {
    // Expected times are absolute, while those in the markup count from the container or previous
    // sibling. In the second case A ends at 3, so B runs from 3 + 0.5 to 3 + 1.5. In the third, B
    // would run from 13 to 16 and is cut at 14, and C would start at 16 and disappears. A
    // paragraph with timed spans splits wherever its visible text changes: in the roll-up case the
    // spans begin at 1 and 2, which gives the stretches 0-1, 1-2 and 2-3, each with all the text
    // visible in it.
    expectShown({
        {"<body><div timeContainer='seq'><p dur='2s'>A</p><p dur='1s'>B</p><p dur='3s'>C</p></div></body>",
         {{0, 2, {"A"}}, {2, 3, {"B"}}, {3, 6, {"C"}}}},
        // In a sequence begin and end count from the end of the previous sibling.
        {"<body><div timeContainer='seq'><p begin='1s' dur='2s'>A</p><p begin='0.5s' "
         "end='1.5s'>B</p></div></body>",
         {{1, 3, {"A"}}, {3.5, 4.5, {"B"}}}},
        // The sequence is cut at its parent's end; what would start later is not shown.
        {"<body><div begin='10s' end='14s'><div timeContainer='seq'><p dur='3s'>A</p><p dur='3s'>B</p>"
         "<p dur='3s'>C</p></div><p begin='1s' end='2s'>D</p></div></body>",
         {{10, 13, {"A"}}, {13, 14, {"B"}}, {11, 12, {"D"}}}},
        // A div without times lasts as long as its content.
        {"<body timeContainer='seq'><div><p begin='1s' end='2s'>A</p></div><div><p "
         "dur='1s'>B</p></div></body>",
         {{1, 2, {"A"}}, {2, 3, {"B"}}}},
        // Text never ends by itself: nothing follows it in a sequence.
        {"<body end='5s'><div timeContainer='seq'><p>A</p><p dur='1s'>B</p></div></body>", {{0, 5, {"A"}}}},
        {"<body><div><p begin='1s' end='5s'><span begin='0s' end='2s'>Un</span> <span begin='2s' "
         "end='4s'>Deux</span></p></div></body>",
         {{1, 3, {"Un"}}, {3, 5, {"Deux"}}}},
        {"<body><div><p begin='1s' end='5s'>Toujours <span "
         "begin='2s'>puis<br/>encore</span></p></div></body>",
         {{1, 3, {"Toujours"}}, {3, 5, {"Toujours puis", "encore"}}}},
        // An empty span changes nothing shown and splits nothing.
        {"<body><div><p begin='1s' end='3s'>Avant <span begin='1s' end='1s'>jamais</span></p></div></body>",
         {{1, 3, {"Avant"}}}},
        // Words that roll up: each span stays from its begin to the paragraph's end.
        {"<body><div><p begin='0s' end='3s'><span begin='1s'>Un</span> <span begin='2s'>deux</span><br/>"
         "<span>trois</span></p></div></body>",
         {{0, 1, {"trois"}}, {1, 2, {"Un", "trois"}}, {2, 3, {"Un deux", "trois"}}}},
        {"<body><div><p timeContainer='seq' begin='2s'><span dur='1s'>Un</span><span dur='2s'>deux</span></p>"
         "</div></body>",
         {{2, 3, {"Un"}}, {3, 5, {"deux"}}}},
        {"<body><div><p begin='5s'>Sans fin</p><p end='2s'>Fin seule</p></div></body>",
         {{0, 2, {"Fin seule"}}}},
        {"<body><div begin='3s' end='4s'><p>Du div</p></div></body>", {{3, 4, {"Du div"}}}},
    });
}

TEST(TTMLParser, paragraphsTakeWhatTheirContainersAndRegionsLeaveOpen) {
    // An interval is what remains after cutting a paragraph's own times to its container and its
    // region. "Coupé" would run from 5 + 1 to 5 + 10 and stops at the div's end, 9. Region r2 is
    // active from 2 to 5, so "Tôt", 0 to 3, is shown from 2 to 3, and "Après", 6 to 7, never. A
    // region whose begin cannot be read sets no limit. Stretches with the same interval stay one
    // subtitle, as "Un deux" does.
    expectShown({
        // Without times of their own, paragraphs take their container's interval; one end of their
        // own counts from the container's begin and the other end comes from the container.
        {"<body begin='2s' end='6s'><div><p>Corps</p></div></body>", {{2, 6, {"Corps"}}}},
        {"<body><div begin='1s' dur='3s'><p>A</p><p begin='1s'>B</p><p end='2s'>C</p></div></body>",
         {{1, 4, {"A"}}, {2, 4, {"B"}}, {1, 3, {"C"}}}},
        {"<body end='10s'><div><p begin='4s'>Début seul</p></div></body>", {{4, 10, {"Début seul"}}}},
        {"<body><div begin='5s' end='9s'><p begin='1s' end='10s'>Coupé</p></div></body>",
         {{6, 9, {"Coupé"}}}},
        // Times on the spans alone, in a pretty-printed paragraph.
        {"<body><div><p>\n  <span begin='1s' end='2s'>Un</span>\n  <span begin='2s' "
         "end='3s'>deux</span>\n</p></div></body>",
         {{1, 2, {"Un"}}, {2, 3, {"deux"}}}},
        {"<body><div><p><span begin='1s' end='3s'>Un</span> <span begin='1s' end='3s'>deux</span></p>"
         "</div></body>",
         {{1, 3, {"Un deux"}}}},
        // An end found nowhere above a paragraph is the latest end the document gives anything.
        {"<body><div><p begin='0s'>Titre</p><p begin='2s' end='8s'>A</p></div></body>",
         {{0, 8, {"Titre"}}, {2, 8, {"A"}}}},
        {"<body><div><p>Jamais daté</p></div></body>", {}},
        // Content is shown while the region it flows into is active.
        {"<head><layout><region xml:id='r1' begin='1s' end='4s'/><region xml:id='r2' begin='2s' dur='3s'/>"
         "<region xml:id='r3' begin='bientôt'/></layout></head><body><div region='r1'><p>Haut</p></div>"
         "<div region='r2'><p>Bas</p><p begin='0s' end='3s'>Tôt</p><p begin='6s' end='7s'>Après</p></div>"
         "<div region='r3'><p begin='1s' end='2s'>Illisible</p></div></body>",
         {{1, 4, {"Haut"}}, {2, 5, {"Bas"}}, {2, 3, {"Tôt"}}, {1, 2, {"Illisible"}}}},
        {"<head><layout><region xml:id='top'/><region xml:id='bottom'/></layout></head><body><div>"
         "<p region='top' begin='1s' end='3s'>Haut</p><p region='bottom' begin='1s' end='3s'>Bas</p>"
         "</div></body>",
         {{1, 3, {"Haut"}}, {1, 3, {"Bas"}}}},
    });
}

TEST(TTML, exportsAtFractionalRatesKeepRealTime) {
    // If the clock fields counted frames at the nominal rate, one hour at 23.976 would be labelled
    // about 3.6 s short of 01:00:00:00. The tolerance of one frame, about 0.04 s, is far too small
    // to hide that, and the second hour would double the error.
    for (const double rate : {23.976, 29.97}) {
        const std::string document =
            TTMLWriter::make({entry(1, 3600, 7200, {"Une heure"}), entry(2, 7200, 7201.5, {"Deux heures"})},
                             "fr", std::nullopt, rate);
        // What every reader of the media time base reads: the clock fields are real time.
        EXPECT_NE(paragraphLine(document).find("begin=\"01:00:00:00\" end=\"02:00:00:00\""),
                  std::string::npos)
            << rate;
        const auto read = TTMLParser::parse(document);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_NEAR(read[0].timeStart, 3600, 1 / rate);
        EXPECT_NEAR(read[1].timeStart, 7200, 1 / rate);
        EXPECT_NEAR(read[1].timeEnd, 7201.5, 1 / rate);
    }
}

TEST(TTMLParser, signedTimesAndEmptyIntervalsShowNothing) {
    // A sign is refused in every notation, the plus included, and in any field of a clock time.
    for (const char* withSign : {"-5s", "+1s", "-00:00:01.000", "00:-1:00", "-2f"})
        EXPECT_FALSE(TTMLParser::parseTime(withSign)) << withSign;
    // A negative begin is not taken as 0, which would show the first paragraph from 0 to 2. An
    // interval that is empty or reversed hides just what carries it: an empty span leaves the rest
    // of its paragraph visible for the full time, while an empty div or region hides all its
    // content.
    expectShown({
        {"<body><div><p begin='-5s' end='2s'>A</p></div></body>", {}},
        {"<body><div><p begin='5s' dur='-3s'>A</p></div></body>", {}},
        {"<body><div><p begin='5s' end='2s'>A</p></div></body>", {}},
        {"<body><div><p begin='2s' end='2s'>A</p></div></body>", {}},
        {"<body><div begin='5s' end='2s'><p>A</p></div></body>", {}},
        {"<body><div><p begin='1s' end='3s'>B <span begin='-1s'>A</span></p></div></body>", {{1, 3, {"B"}}}},
        {"<body><div><p begin='1s' end='3s'>B <span begin='1s' end='0.5s'>A</span></p></div></body>",
         {{1, 3, {"B"}}}},
        // An empty one takes no time in a sequence: the next starts where it would have.
        {"<body><div timeContainer='seq'><p dur='0s'>A</p><p dur='1s'>B</p></div></body>", {{0, 1, {"B"}}}},
        {"<head><layout><region xml:id='r' begin='5s' end='2s'/></layout></head>"
         "<body><div region='r'><p begin='1s' end='3s'>A</p></div></body>",
         {}},
    });
}

namespace {

// Style i refers to style i + 1; the last one sets the font style. Each paragraph refers to the first.
std::string styleChain(std::size_t length, std::size_t paragraphs) {
    std::string text = "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling'>"
                       "<head><styling>";
    for (std::size_t style = 1; style < length; ++style)
        text += "<style xml:id='s" + std::to_string(style) + "' style='s" + std::to_string(style + 1) + "'/>";
    text += "<style xml:id='s" + std::to_string(length) +
            "' tts:fontStyle='italic'/></styling></head><body><div>";
    for (std::size_t index = 0; index < paragraphs; ++index)
        text += "<p begin='" + std::to_string(index) + "s' end='" + std::to_string(index + 1) +
                "s' style='s1'>x</p>";
    return text + "</div></body></tt>";
}

} // namespace

// A chain of references as long as the document neither exhausts the stack nor is walked again for
// each paragraph that refers to it.
TEST(TTMLParser, styleChainsAndCycles) {
    // A reader that recursed once for each reference would go 100000 calls deep here.
    const auto longChain = TTMLParser::parse(styleChain(100000, 1));
    ASSERT_EQ(longChain.size(), 1u);
    EXPECT_TRUE(longChain[0].isItalic);

    TTMLReadEffort effort;
    const auto read = TTMLParser::parse(styleChain(2000, 2000), effort);
    ASSERT_EQ(read.size(), 2000u);
    EXPECT_TRUE(
        std::all_of(read.begin(), read.end(), [](const SubtitleEntry& entry) { return entry.isItalic; }));
    // Walking the chain again for each paragraph would take 2000 * 2000 = 4,000,000 steps. The
    // bound is 80,000, so what a style resolves to has to be kept between paragraphs.
    EXPECT_LT(effort.styleSteps, 20u * (2000 + 2000));

    // The styles a and b refer to each other, c refers to itself and sets the alignment, and d and
    // e form a loop that sets nothing. A reference already being followed adds nothing, so a still
    // reaches c through b, and d ends at the default. Style b is used last, after a has led
    // through it, so a partial result kept from inside the loop would show up there.
    const auto cycles = TTMLParser::parse(
        "<tt xmlns:tts='http://www.w3.org/ns/ttml#styling'><head><styling><style xml:id='a' style='b'/>"
        "<style xml:id='b' style='c a'/><style xml:id='c' style='c' tts:textAlign='right'/>"
        "<style xml:id='d' style='e'/><style xml:id='e' style='d'/></styling></head><body><div>"
        "<p begin='1s' end='2s' style='a'>A</p><p begin='1s' end='2s' style='d'>D</p>"
        "<p begin='1s' end='2s' style='b'>B</p></div></body></tt>");
    ASSERT_EQ(cycles.size(), 3u);
    EXPECT_EQ(cycles[0].hAlignment, SubtitleHAlignment::right);
    EXPECT_EQ(cycles[1].hAlignment, SubtitleHAlignment::center);
    EXPECT_EQ(cycles[2].hAlignment, SubtitleHAlignment::right);
}

// The work of a paragraph follows its size, not its size times its number of spans.
TEST(TTMLParser, manySpansInOneParagraphAreReadInOnePass) {
    constexpr std::size_t spans = 2000;
    // The flag adds a word outside any timed span after each span. Such words belong to the
    // paragraph itself and are visible in each of its stretches.
    const auto paragraph = [&](bool wordsShownThroughout) {
        std::string content = "<p begin='0s' end='" + std::to_string(spans) + "s'>";
        for (std::size_t index = 0; index < spans; ++index) {
            content += "\n  <span begin='" + std::to_string(index) + "s' end='" + std::to_string(index + 1) +
                       "s'>Mot " + std::to_string(index) + "</span>";
            if (wordsShownThroughout) content += " toujours";
        }
        return documentWith(content + "\n</p>");
    };
    TTMLReadEffort effort;
    const auto read = TTMLParser::parse(paragraph(false), effort);
    ASSERT_EQ(read.size(), spans);
    // The line ends and indents between the spans are visible all through the paragraph too, but
    // collapse to nothing around the single visible span.
    EXPECT_EQ(read[1234].lines, std::vector<std::string>{"Mot 1234"});
    EXPECT_EQ(read[1234].timeStart, 1234);
    EXPECT_EQ(read[1234].timeEnd, 1235);
    // The bound is 40,000 steps. Looking at each span again for each of the 2000 stretches would
    // take 4,000,000.
    EXPECT_LT(effort.contentSteps, 20 * spans);

    // Text shown in every stretch would make each subtitle as long as the paragraph: the work stays
    // bounded by the text the document may give, and the later stretches are left out.
    TTMLReadEffort crowded;
    const std::string crowdedDocument = paragraph(true);
    const auto shownThroughout = TTMLParser::parse(crowdedDocument, crowded);
    ASSERT_FALSE(shownThroughout.empty());
    EXPECT_LT(shownThroughout.size(), spans);
    EXPECT_EQ(shownThroughout[0].lines[0].substr(0, 15), "Mot 0 toujours ");
    EXPECT_LE(crowded.outputBytes,
              TTMLParagraphReader::outputFloor +
                  TTMLParagraphReader::outputBytesPerDocumentByte * crowdedDocument.size());
    // The work may follow the text that is produced plus the number of spans, but not the text
    // that was left out.
    EXPECT_LT(crowded.contentSteps, crowded.outputBytes + 20 * spans);
}

// Paragraphs without spans are read apart from the document's tree: what they show, and when, reads
// as the tree reads it, whatever markup lies in and around them; a document that is not well-formed
// or nests too deep inside a paragraph reads as nothing.
TEST(TTMLParser, paragraphsWithoutSpansReadAsTheTreeReadsThem) {
    // The nesting lies wholly inside the paragraph, so the depth limit must also hold where the
    // paragraph is read without the tree.
    std::string deep = "<p begin='0s' end='1s'>";
    for (std::size_t level = 0; level < TTMLParser::maxElementDepth; ++level)
        deep += "<b>";
    for (std::size_t level = 0; level < TTMLParser::maxElementDepth; ++level)
        deep += "</b>";
    deep += "</p>";
    // The markup is chosen to mislead a search for tags: a paragraph inside a comment or a
    // processing instruction, a ">" inside an attribute value, and tags inside CDATA. Content of
    // an unknown element is left out, and a nested paragraph becomes a subtitle of its own without
    // adding to the outer one. An expected empty text means the whole document is refused, as with
    // an unmatched end tag, a cut end tag or an attribute without a value.
    const std::pair<std::string, std::string> cases[] = {
        {documentWith("<p begin='0s' end='1s'>un<br/>deux &amp; <![CDATA[<trois>]]></p>"),
         "0.000000-1.000000:un/deux & <trois>/|"},
        {documentWith(
             "<!-- <p begin='0s' end='1s'>non</p> --><p begin='0s' end='1s' title='a>b'>oui<?pi <p>?>"
             "<b>caché</b><br />là</p>"),
         "0.000000-1.000000:oui/là/|"},
        {documentWith("<p begin='0s' end='3s'>dehors<p begin='1s' end='2s'>dedans</p></p>"),
         "0.000000-3.000000:dehors/|1.000000-2.000000:dedans/|"},
        {documentWith("<p begin='0s'>sans fin</p><p begin='1s' end='3s'>x</p>"),
         "0.000000-3.000000:sans fin/|1.000000-3.000000:x/|"},
        {"<!DOCTYPE tt>" + documentWith("<p begin='0s' end='1s'>a<br/>b</p>"), "0.000000-1.000000:a/b/|"},
        {documentWith("<p begin='0s' end='1s'>a</b></p>"), ""},
        {documentWith("<p begin='0s' end='1s'>a<br/></p"), ""},
        {documentWith("<p begin='0s' end='1s'>a<br x/></p>"), ""},
        {documentWith(deep), ""},
    };
    for (const auto& [document, expected] : cases)
        EXPECT_EQ(shownSubtitles(document), expected) << document;
}

// Against the whole tree's reading, over documents of random paragraphs: a document type declaration,
// which the scanner does not know, has the reader build the whole tree.
TEST(TTMLParser, paragraphsReadApartReadAsTheWholeTreeOnRandomDocuments) {
    // A line here is 14 bytes, so the paragraph is about 210,000 bytes long, with a break, a byte
    // order mark and an entity recurring all through it. Whatever is carried from one piece of a
    // long paragraph to the next has to survive at many places.
    std::string longParagraph = "<p begin='0s' end='5s'>";
    for (std::size_t line = 0; line < 15000; ++line)
        longParagraph += "<br/>\uFEFFx&amp;";
    longParagraph += "</p>";
    // The pieces mix paragraphs that can be read apart with ones that cannot, such as the one with
    // a span. Those without an end depend on the latest end found elsewhere in the document, so a
    // piece can change the result of its neighbours. The stray </b> makes a whole document
    // unreadable, and both readings must then agree on nothing.
    const std::vector<std::string> pieces = {
        "<p begin='0s' end='2s'>x<br/>y</p>",
        "<p begin='0s' end='2s'> \t x <br/>\r\n y \r</p>",
        "<p begin='1s'>a</p>",
        "<p begin='3s'>q<br/></p>",
        "<p begin='4s'><metadata>m</metadata>r</p>",
        "<p begin='5s'>l<br begin='6s'/></p>",
        "<tt:p begin='1s' end='2s'>b<b>c<br/></b>d<tt:br/>e</tt:p>",
        "<p begin='0s' end='1s'><span begin='0.5s'>s</span>t</p>",
        "<p/>",
        "<p begin='0s' end='4s'>o<p begin='1s' end='2s'>i</p></p>",
        "<p begin='2s' end='3s'>&#65;\r\n<br />z<![CDATA[</p>]]></p>",
        "<div begin='1s'><p>w<!--</p>--></p></div>",
        "<p begin='1s' end='2s'>bad</b></p>",
        "<p begin='0s' end='1s'>\uFEFFbom</p>",
        " ",
        longParagraph,
    };
    for (const auto& paragraphs : FormatsTest::randomTexts(pieces, 400, 6, 11)) {
        const std::string document = documentWith(paragraphs);
        // The two sides differ only in the document type declaration, so the reading of the whole
        // tree serves as the expected value and no result is written by hand. The message is cut
        // to 200 bytes because the long paragraph would flood the log.
        EXPECT_EQ(shownSubtitles(document), shownSubtitles("<!DOCTYPE tt>" + document))
            << paragraphs.substr(0, 200);
    }
}
