// What reading a TTML document costs, counted, for the shapes where a step could rescan what an
// earlier step already read: the work and what is produced follow the document's size.
#include "Shotmark/formats/TTMLParagraphReader.h"
#include "Shotmark/formats/TTMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Shotmark;

namespace {

const std::string opening =
    "<tt xmlns='http://www.w3.org/ns/ttml' xmlns:tts='http://www.w3.org/ns/ttml#styling'>";

std::string number(std::size_t value) {
    return std::to_string(value);
}

std::string paragraph(std::size_t index, std::string_view attributes = "") {
    return "<p begin='" + number(index) + "s' end='" + number(index + 1) + "s'" + std::string(attributes) +
           ">Ligne " + number(index) + "</p>";
}

std::size_t textBytes(const std::vector<SubtitleEntry>& entries) {
    std::size_t bytes = 0;
    for (const auto& entry : entries)
        for (const auto& line : entry.lines)
            bytes += line.size();
    return bytes;
}

} // namespace

TEST(TTMLReadCost, aRegionsTimesAreReadOnceForAllItsParagraphs) {
    constexpr std::size_t paragraphs = 2000;
    const std::string zeros(20000, '0');
    std::string document = opening + "<head><layout><region xml:id='r' begin='" + zeros + "2.5s' end='" +
                           zeros + "9999s'/></layout></head><body region='r'><div>";
    for (std::size_t index = 0; index < paragraphs; ++index)
        document += paragraph(index);
    document += "</div></body></tt>";

    TTMLReadEffort effort;
    const auto read = TTMLParser::parse(document, effort);
    ASSERT_EQ(read.size(), paragraphs - 2);
    EXPECT_EQ(read[0].timeStart, 2.5);
    EXPECT_EQ(read[0].lines, std::vector<std::string>{"Ligne 2"});
    EXPECT_LT(effort.timeBytes, 2 * document.size());
}

// A lookup by namespace looks at the attributes of its element, never again at those of its
// ancestors, however many there are.
TEST(TTMLReadCost, prefixesAreKnownOncePerScope) {
    constexpr std::size_t count = 2000;
    std::string manyOnOne = opening + "<body><div><p begin='0s' end='1s'";
    for (std::size_t index = 0; index < count; ++index)
        manyOnOne +=
            " xmlns:p" + number(index) + "='urn:p" + number(index) + "' p" + number(index) + ":fontStyle='x'";
    manyOnOne +=
        " xmlns:s='http://www.w3.org/ns/ttml#styling' s:fontStyle='italic'>Penché</p></div></body></tt>";

    std::string manyOnBody = opening + "<body";
    for (std::size_t index = 0; index < count; ++index)
        manyOnBody += " tts:a" + number(index) + "='x'";
    manyOnBody += "><div>";
    for (std::size_t index = 0; index < count; ++index)
        manyOnBody += paragraph(index, " tts:fontStyle='italic'");
    manyOnBody += "</div></body></tt>";

    for (const auto& [document, subtitles] :
         {std::pair{manyOnOne, std::size_t(1)}, std::pair{manyOnBody, count}}) {
        TTMLReadEffort effort;
        const auto read = TTMLParser::parse(document, effort);
        ASSERT_EQ(read.size(), subtitles);
        EXPECT_TRUE(
            std::all_of(read.begin(), read.end(), [](const SubtitleEntry& entry) { return entry.isItalic; }));
        const auto attributes = static_cast<std::size_t>(std::count(document.begin(), document.end(), '='));
        EXPECT_LT(effort.attributeSteps, 20 * attributes);
    }
}

// Text shown all through a paragraph beside timed spans is in every subtitle of the paragraph: what
// they hold together stays within a budget that follows the document's size, and the rest is left
// out with a warning.
TEST(TTMLReadCost, textShownInEveryStretchStaysWithinTheDocumentsBudget) {
    constexpr std::size_t spans = 500;
    std::string document = opening + "<body><div><p begin='0s' end='" + number(spans) + "s'>";
    for (std::size_t word = 0; word < 20000; ++word)
        document += "toujours ";
    for (std::size_t index = 0; index < spans; ++index)
        document += "<span begin='" + number(index) + "s' end='" + number(index + 1) + "s'>mot " +
                    number(index) + "</span>";
    document += "</p></div></body></tt>";

    testing::internal::CaptureStderr();
    TTMLReadEffort effort;
    const auto read = TTMLParser::parse(document, effort);
    const std::string log = testing::internal::GetCapturedStderr();
    const std::size_t budget =
        TTMLParagraphReader::outputFloor + TTMLParagraphReader::outputBytesPerDocumentByte * document.size();
    ASSERT_FALSE(read.empty());
    EXPECT_LT(read.size(), spans);
    EXPECT_TRUE(read[0].lines[0].starts_with("toujours toujours"));
    EXPECT_TRUE(read[0].lines[0].ends_with("toujours mot 0"));
    EXPECT_LE(textBytes(read), budget);
    EXPECT_LE(effort.outputBytes, budget);
    EXPECT_NE(log.find("left out"), std::string::npos);
    EXPECT_TRUE(effort.restLeftOut);
}

// A paragraph shown whole is joined as it is read: nothing is kept for each of its text nodes and
// line breaks, and the XML tree holds a stretch of them at a time.
TEST(TTMLReadCost, aParagraphShownWholeHoldsNothingPerNode) {
    constexpr std::size_t lines = 100000;
    std::string document = opening + "<body><div><p begin='0s' end='1s'>";
    for (std::size_t line = 0; line < lines; ++line)
        document += "x<br/>";
    document += "y</p></div></body></tt>";

    TTMLReadEffort effort;
    const auto read = TTMLParser::parse(document, effort);
    ASSERT_EQ(read.size(), 1u);
    ASSERT_EQ(read[0].lines.size(), 2u);
    EXPECT_EQ(read[0].lines[0], "x");
    EXPECT_EQ(read[0].lines[1].size(), 2 * (lines - 1) + 1);
    EXPECT_TRUE(read[0].lines[1].ends_with("x x y"));
    EXPECT_LT(effort.heldBytes, document.size());
    EXPECT_LT(effort.heldNodes, lines / 2);
}
